/*
 * Turns the built-in opening lines into the same bytes that EnginePlayer gives its engine, and
 * writes them whole, zero bytes included.
 */
#include "ai/engine/engine_formats.h"
#include "tools/shogi_tool/command.h"
#include "tools/shogi_tool/files.h"

namespace {

void Run(const Arguments& arguments) {
    const std::vector<std::uint8_t> data = EngineFormat::JosekiData(OpeningLine::BuiltIn());
    WriteFile(arguments.Text(0), std::string(data.begin(), data.end()));
}

const Command command("joseki", "FILE",
                      "Writes the opening book in the engine's form: assets/joseki/joseki.dat.", Run);

}  // namespace
