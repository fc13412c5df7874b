#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "boundary/binding/CallTable.h"
#include "engine/streams/TournamentStreams.h"

namespace qor::binding {

// A stream asked by name: its arguments read from a JSON list, its answers as JSON.
using StreamCall = std::function<Stream<Json>(const TournamentStreams& streams, const Json& arguments)>;
using StreamTable = std::map<std::string, StreamCall, std::less<>>;

template <class Method>
StreamCall streamMethod(std::string name, Method member) {
    return [name, member](const TournamentStreams& streams, const Json& arguments) {
        auto values = readArgumentsOf<Method>(name, arguments);
        return std::apply([&streams, member](auto&... each) { return (streams.*member)(each...); }, values).asJson();
    };
}

// Every stream of the tournament's streams by its name, the transaction stream included.
const StreamTable& streamCalls();

}  // namespace qor::binding
