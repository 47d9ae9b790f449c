// AssetReader: the one checked reader of every JSON the game reads. It checks shapes and types and
// reports the first problem as "<file> at <JSON pointer>: <message>", so an author finds the exact spot.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/json.h"

namespace engine {

class AssetReader {
public:
    explicit AssetReader(std::string file) : file_(std::move(file)) {}

    // Records the problem (the first one is kept) and returns false.
    bool fail(const std::string& at, std::string_view message);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // An object holding no keys but the allowed ones (a misspelt key is an error, not a silent default).
    bool object(const Json& j, const std::string& at, std::initializer_list<std::string_view> allowedKeys);
    bool array(const Json& j, const std::string& at);
    bool number(const Json& j, const std::string& at, float& out);
    bool integer(const Json& j, const std::string& at, int& out);
    bool boolean(const Json& j, const std::string& at, bool& out);
    bool string(const Json& j, const std::string& at, std::string& out);

    // The member, or null when absent.
    static const Json* member(const Json& j, std::string_view key);
    static std::string at(const std::string& parent, std::string_view key) { return parent + "/" + std::string(key); }
    static std::string at(const std::string& parent, size_t index) { return parent + "/" + std::to_string(index); }

private:
    std::string file_;
    std::string error_;
};

}  // namespace engine
