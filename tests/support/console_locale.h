// The command-line forms write in the character set of LC_CTYPE; the tests
// that compare their output with UTF-8 texts run them in a UTF-8 locale, as
// a user's terminal has it, and restore the one before afterwards.
#pragma once

#include <clocale>
#include <string>

class ConsoleLocale {
public:
    explicit ConsoleLocale(const char* name = "C.UTF-8") : before_(std::setlocale(LC_CTYPE, nullptr)) {
        available_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ConsoleLocale(const ConsoleLocale&) = delete;
    ConsoleLocale& operator=(const ConsoleLocale&) = delete;
    ~ConsoleLocale() { std::setlocale(LC_CTYPE, before_.c_str()); }
    bool available() const { return available_; }

private:
    std::string before_;
    bool available_ = false;
};
