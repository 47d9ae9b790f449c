/*
 * Checks JSON values while copying them into plain variables, and words each mismatch as a
 * problem. The free functions test numbers and hand back a message; the reader's methods add the
 * file and the place in the document, and collect the result. Each check returns false on failure
 * and leaves the output variable as it was, so callers can chain checks or carry on to gather more
 * problems.
 */
#include "core/asset_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

bool readFloat(const Json& j, float& out, std::string& err) {
    if (!j.is_number()) return err = "expected a number", false;
    double d = j.get<double>();
    // The range is tested as a double, before narrowing: 1e39 is finite as a double but does not
    // fit a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return err = "the number " + j.dump() + " is too large", false;
    out = static_cast<float>(d);
    return true;
}

bool readInt(const Json& j, int& out, std::string& err, int min, int max) {
    // A number written with a fraction is refused even when it is whole, so 3.0 fails.
    if (!j.is_number_integer()) return err = "expected a whole number", false;
    // Unsigned values above INT64_MAX cannot be compared as signed; they are out of range anyway.
    bool inRange = false;
    int64_t v = 0;
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        inRange = u <= static_cast<uint64_t>(max) && (min <= 0 || u >= static_cast<uint64_t>(min));
        // Clamped before the cast so that it fits the signed type; the verdict was already taken
        // from the unclamped value.
        v = static_cast<int64_t>(std::min<uint64_t>(u, static_cast<uint64_t>(max)));
    } else {
        v = j.get<int64_t>();
        inRange = v >= min && v <= max;
    }
    if (!inRange) {
        bool unbounded = min == std::numeric_limits<int>::min() && max == std::numeric_limits<int>::max();
        err = unbounded ? "the number " + j.dump() + " does not fit a whole number field"
                        : "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                              ", not " + j.dump();
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool AssetReader::fail(const std::string& at, std::string_view message) {
    std::string line = file_ + " at " + (at.empty() ? "/" : at) + ": " + std::string(message);
    // The sink gets its copy first, because the next line moves the text away.
    if (sink_) sink_->push_back(line);
    problems_.push_back(std::move(line));
    return false;
}

const std::string& AssetReader::error() const {
    static const std::string none;
    return problems_.empty() ? none : problems_.front();
}

// Stops at the first unknown key. Absent keys are not reported; callers find those through
// member().
bool AssetReader::object(const Json& j, const std::string& at, std::initializer_list<std::string_view> allowedKeys) {
    if (!j.is_object()) return fail(at, "expected an object");
    for (auto& [key, value] : j.items())
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end())
            return fail(AssetReader::at(at, key), "unknown key \"" + key + "\"");
    return true;
}

bool AssetReader::array(const Json& j, const std::string& at) {
    return j.is_array() || fail(at, "expected a list");
}

bool AssetReader::number(const Json& j, const std::string& at, float& out) {
    std::string err;
    return readFloat(j, out, err) || fail(at, err);
}

bool AssetReader::integer(const Json& j, const std::string& at, int& out, int min, int max) {
    std::string err;
    return readInt(j, out, err, min, max) || fail(at, err);
}

bool AssetReader::boolean(const Json& j, const std::string& at, bool& out) {
    if (!j.is_boolean()) return fail(at, "expected true or false");
    out = j.get<bool>();
    return true;
}

bool AssetReader::string(const Json& j, const std::string& at, std::string& out, size_t maxBytes) {
    if (!j.is_string()) return fail(at, "expected a string");
    // Taken by reference, so a string over the limit is refused without being copied. The limit
    // counts bytes, not characters.
    const std::string& text = j.get_ref<const std::string&>();
    if (text.size() > maxBytes)
        return fail(at, "a string of " + std::to_string(text.size()) + " bytes; at most " + std::to_string(maxBytes) + " are allowed");
    out = text;
    return true;
}

// The pointer leads into j itself, so it is good only while j lives unchanged. Null covers both a
// missing key and a value that is not an object.
const Json* AssetReader::member(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(std::string(key));
    return it == j.end() ? nullptr : &*it;
}

// Builds a JSON Pointer, in which "~" and "/" inside a key are escaped: parent "/items" with key
// "a/b" gives "/items/a~1b".
std::string AssetReader::at(const std::string& parent, std::string_view key) {
    std::string out = parent + "/";
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

}  // namespace engine
