#pragma once

#include <QString>

// The files of exported records.
namespace KifuCSAConverter {

// "?" stands for each character that Shift_JIS lacks.
QByteArray ToShiftJis(const QString& text);

// Writes `text`, ended by a line end unless it has one, into a new file, numbered so that it replaces none.
// A failure is logged, leaves no file and gives false.
[[nodiscard]] bool WriteGroup(const QString& folder, const QString& prefix, const QString& text,
                              const QString& extension);

}  // namespace KifuCSAConverter
