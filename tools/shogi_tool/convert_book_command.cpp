/*
 * Steps the conversion routine for the given folder in a plain loop, so the command returns only
 * once the routine reports that it is done.
 */
#include "ai/opening_book_manager.h"
#include "tools/shogi_tool/command.h"

namespace {

void Run(const Arguments& arguments) {
    for (Routine conversion = OpeningBookManager::InitializeTest(arguments.Text(0)); !conversion.Done();) {
        conversion.Step();
    }
}

const Command command("convert-book", "FOLDER",
                      "Writes FOLDER/bookDB_csvTest.csv, seen from the side to move, to FOLDER/_DebugObject.",
                      Run);

}  // namespace
