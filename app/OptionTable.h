#pragma once
// The command line's options, one row each. --help and the manual page (packaging/ManPage.cpp)
// are both printed from these rows, so they list the same options with the same words.
#include <span>
#include <string>

struct OptionRow {
    const char* names;  // "--frames", or "-h, --help"
    const char* value;  // the value's placeholder ("N", "FILE"), empty for a switch
    const char* text;   // what it does, in one run of words (the printer wraps it)
};

class OptionTable {
  public:
    static std::span<const OptionRow> Rows();
    // Said after the options: what happens without any.
    static const char* Note();
    // The --help text, wrapped to `width` columns.
    static std::string HelpText(size_t width = 79);
};
