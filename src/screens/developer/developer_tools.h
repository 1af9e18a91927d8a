#pragma once

#include <QStringList>

// The screens that `shogi --tool NAME` opens in place of the game.
namespace DeveloperTools {

QStringList Names();

// Makes the tool's output folder and loads its scene. Throws std::runtime_error for an unknown name and for a
// folder that cannot be made.
void Open(const QString& name);

}  // namespace DeveloperTools
