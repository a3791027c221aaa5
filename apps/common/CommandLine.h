// What the programs share on their command lines: one way to refuse bad input (a line
// "PROGRAM: REASON" on the standard error and exit status 2, whatever the parser would have
// returned) and whole numbers read strictly (no fraction, exponent or sign where none belongs,
// refused when out of range rather than clamped or wrapped).
#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

namespace apps {

// The exit status of bad input, in every program.
inline constexpr int kBadInput = 2;

// An option whose value cannot be used; what() is the whole reason, naming the option.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the command line. Nothing when the program should go on; otherwise the status to exit with:
// 0 after --help, kBadInput after a one-line reason on the standard error.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, const std::string& program) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);
        std::cerr << program << ": " << error.what() << " (--help lists the options)" << std::endl;
        return kBadInput;
    }
}

// The resource folder: the KV_DATA_DIR setting when given, else the built-in one (--data wins over both).
inline std::string DataDir(const char* builtIn) {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return set;
    return builtIn;
}

// Prints the reason of a refused option and returns the status to exit with.
inline int RefuseOption(const std::string& program, const std::string& reason) {
    std::cerr << program << ": " << reason << std::endl;
    return kBadInput;
}

// The value of a whole-number option within [min, max]; OptionError otherwise, saying which end it
// passed and where that end lies (limit, when given, says why the largest allowed is what it is).
template <class T>
T WholeNumber(const std::string& option, const std::string& text, T min = std::numeric_limits<T>::min(),
              T max = std::numeric_limits<T>::max(), const std::string& limit = "") {
    // A derived largest (one with a limit) is no range to quote: only the end that was passed is.
    const bool quoteRange = max != std::numeric_limits<T>::max() && limit.empty();
    const auto tooSmall = [&] {
        return OptionError(option + " must be " +
                           (quoteRange ? "between " + std::to_string(min) + " and " + std::to_string(max)
                                       : "at least " + std::to_string(min)) +
                           " (got " + text + ")");
    };
    const auto tooLarge = [&] {
        return OptionError(option + " is too large (got " + text + "; the largest allowed is " + std::to_string(max) +
                           (limit.empty() ? "" : ", " + limit) + ")");
    };
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool negative = !text.empty() && text[0] == '-' && text.size() > 1 &&
                          text.find_first_not_of("0123456789", 1) == std::string::npos;
    // A negative number for an unsigned type is out of range below; any other number out of range
    // is above or below by its sign.
    if ((std::is_unsigned_v<T> && negative) || (error == std::errc::result_out_of_range && text[0] == '-'))
        throw tooSmall();
    if (error == std::errc::result_out_of_range) throw tooLarge();
    if (text.empty() || error != std::errc() || stop != end)
        throw OptionError(option + " must be a whole number (got \"" + text + "\")");
    if (value < min) throw tooSmall();
    if (value > max) throw tooLarge();
    return value;
}

}  // namespace apps
