/*
 * Scans JSON text as a stream of parser events and collects the path of each object that repeats a
 * member name. A stack of frames mirrors the open objects and arrays: opening pushes, closing
 * pops, and each key is checked against the names already seen in the top frame. The keys
 * remembered in the outer frames then spell out the path.
 */
#include "context/config/DuplicateMembers.h"

#include <set>

#include "engine/json/Json.h"

namespace qor::context {

namespace {

// Follows the nesting of the text: one frame per open object or array.
class DuplicateFinder : public nlohmann::json_sax<Json> {
public:
    std::vector<std::vector<std::string>> found;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        // A key arrives only inside an open object, so the stack is not empty here. The name is
        // stored before the check because objects nested under this member need it for their own
        // paths.
        Frame& frame = frames_.back();
        frame.key = name;
        // The insert fails when the name was already seen. The flag keeps one object to a single
        // report, however many of its names repeat.
        if (!frame.keys.insert(name).second && !frame.reported) {
            frame.reported = true;
            found.push_back(path());
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;
        bool reported = false;
    };

    bool value() { return true; }
    bool open(bool object) {
        frames_.push_back(Frame{object, {}, {}, false});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
    std::vector<std::string> path() const {
        std::vector<std::string> names;
        // The innermost frame is left out because its key is a member of the reported object, not
        // part of the way to it. A repeat at the top level therefore gives an empty path, and one
        // inside a window entry gives "windows", "[]".
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) names.push_back(frames_[i].object ? frames_[i].key : "[]");
        return names;
    }

    std::vector<Frame> frames_;
};

}  // namespace

std::vector<std::vector<std::string>> objectsWithDuplicateMembers(std::string_view text) {
    DuplicateFinder finder;
    Json::sax_parse(text.begin(), text.end(), &finder);
    return finder.found;
}

}  // namespace qor::context
