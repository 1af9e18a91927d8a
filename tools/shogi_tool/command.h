#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A mistake on the command line; the tool answers with the command's usage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What follows a command's name: words, and options of the form "--name value".
class Arguments {
public:
    // Only options that `usage` names are accepted.
    Arguments(const std::vector<std::string>& words, const std::string& usage);

    const std::string& Text(std::size_t index) const;
    int Number(std::size_t index, int min, int max) const;
    std::string Option(const std::string& name, const std::string& fallback) const;
    int Option(const std::string& name, int fallback, int min, int max) const;

private:
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
};

// A command of the tool. Defining one in a file of this folder is all it takes to add it.
struct Command {
    // A command fails by throwing.
    using Run = void (*)(const Arguments& arguments);

    Command(const std::string& name, std::string usage, std::string summary, Run run);
    static std::map<std::string, const Command*>& All();

    std::string usage;
    std::string summary;
    Run run;
};
