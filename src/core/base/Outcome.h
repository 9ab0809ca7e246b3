#pragma once
// What a command ends with. The desktop program and the command line map each kind to their own surface.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

struct Outcome {
    enum class Kind {
        Report,   // lines for the report pane or standard output
        Prompt,   // an input prompt for the information box
        Error,    // a conversion error or other failure for the error box
        Abort,    // the command ended silently; nothing is shown
        NotFound, // a look-up found no row; the window shows nothing
    };

    Kind kind = Kind::Report;
    std::vector<std::string> lines; // Report
    std::string message;            // Prompt, Error, Abort (for logs and the command line)

    static Outcome Lines(std::vector<std::string> lines) { return {Kind::Report, std::move(lines), {}}; }
    static Outcome PromptOf(std::string text) { return {Kind::Prompt, {}, std::move(text)}; }
    static Outcome ErrorOf(std::string text) { return {Kind::Error, {}, std::move(text)}; }
    static Outcome AbortOf(std::string why) { return {Kind::Abort, {}, std::move(why)}; }
    static Outcome NothingFound(std::string why = {}) { return {Kind::NotFound, {}, std::move(why)}; }

    bool IsReport() const { return kind == Kind::Report; }
    // The lines joined by "\n", as the report pane shows them.
    std::string Text() const;
};

// A value a front end asked for, or the outcome that stands in its place: an error (a data file failed) or nothing
// found. True when it holds the value.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Outcome outcome) : failure_(std::move(outcome)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // The outcome that stands in for a missing value; meaningless while there is one.
    const Outcome& Failure() const { return failure_; }

private:
    std::optional<T> value_;
    Outcome failure_;
};

} // namespace orvane
