/*
 * Switches the process's number formatting to a decimal comma on construction and undoes it on
 * destruction. The constructor saves each old setting before replacing it: the LC_NUMERIC name,
 * LOCPATH and the global C++ locale. The destructor puts these back.
 */
#include "CommaLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};
} // namespace

CommaLocale::CommaLocale() {
    numeric_ = std::setlocale(LC_NUMERIC, nullptr);
    if (const char* old = std::getenv("LOCPATH")) locpath_ = old;
    std::ofstream(folder_ / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\n"
                                            "thousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
    const std::string command = "localedef -c -i '" + (folder_ / "comma.src").string() +
                                "' -f ANSI_X3.4-1968 '" + (folder_ / "xx_XX").string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != -1 && std::filesystem::exists(folder_ / "xx_XX")) {
        setenv("LOCPATH", folder_.path.c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "xx_XX")) {
            char text[16];
            // The locale counts only if printf really writes the comma; a failed localedef or
            // setlocale leaves cLibrary_ false.
            std::snprintf(text, sizeof text, "%g", 0.5);
            cLibrary_ = std::string(text) == "0,5";
        }
    }
    streams_ = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
}

CommaLocale::~CommaLocale() {
    // Setting a named global locale also sets the C library's locale, so the saved LC_NUMERIC must
    // be put back after this.
    std::locale::global(streams_);
    std::setlocale(LC_NUMERIC, numeric_.c_str());
    if (locpath_)
        setenv("LOCPATH", locpath_->c_str(), 1);
    else
        unsetenv("LOCPATH");
}
