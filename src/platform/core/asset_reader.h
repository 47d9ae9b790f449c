// AssetReader: the one checked reader of every JSON the game reads. It checks shapes, types and
// ranges and reports each problem as "<file> at <JSON pointer>: <message>", so an author finds the
// exact spot. Nothing here throws: a wrong type, a missing member or a number out of range is a
// recorded problem and a false return, and the caller skips what it was reading.
//
// A reader keeps every problem it is told of (error() is the first); a reader given a sink also
// appends each line there, so one report can gather the problems of several files.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace engine {

class AssetReader {
public:
    explicit AssetReader(std::string file, std::vector<std::string>* sink = nullptr)
        : file_(std::move(file)), sink_(sink) {}

    const std::string& file() const { return file_; }

    // Records the problem and returns false.
    bool fail(const std::string& at, std::string_view message);
    bool failed() const { return !problems_.empty(); }
    const std::string& error() const;  // the first problem; empty when none
    const std::vector<std::string>& problems() const { return problems_; }

    // An object holding no keys but the allowed ones (a misspelt key is an error, not a silent default).
    bool object(const Json& j, const std::string& at, std::initializer_list<std::string_view> allowedKeys);
    bool array(const Json& j, const std::string& at);
    // A finite number that fits a float.
    bool number(const Json& j, const std::string& at, float& out);
    // A whole number (written without a fraction or exponent) within [min, max].
    bool integer(const Json& j, const std::string& at, int& out, int min = std::numeric_limits<int>::min(),
                 int max = std::numeric_limits<int>::max());
    bool boolean(const Json& j, const std::string& at, bool& out);
    // A string of at most `maxBytes` bytes (its UTF-8 encoding): a longer one is a problem, so a file
    // the player can edit cannot make the game hold and rewrite a title of any size.
    bool string(const Json& j, const std::string& at, std::string& out,
                size_t maxBytes = std::numeric_limits<size_t>::max());

    // The member, or null when absent (or when `j` is not an object).
    static const Json* member(const Json& j, std::string_view key);
    // JSON pointers (RFC 6901): "~" and "/" in a key are escaped.
    static std::string at(const std::string& parent, std::string_view key);
    static std::string at(const std::string& parent, size_t index) { return parent + "/" + std::to_string(index); }

private:
    std::string file_;
    std::vector<std::string>* sink_;
    std::vector<std::string> problems_;
};

// The same checks for code that reports through an error string (field codecs): true when `j` is
// a finite number fitting a float / a whole number within [min, max]; otherwise `err` says why.
bool readFloat(const Json& j, float& out, std::string& err);
bool readInt(const Json& j, int& out, std::string& err, int min = std::numeric_limits<int>::min(),
             int max = std::numeric_limits<int>::max());

}  // namespace engine
