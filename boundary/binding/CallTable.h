#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "boundary/binding/CallAnswer.h"
#include "boundary/binding/CallArguments.h"
#include "engine/async/Promise.h"
#include "engine/json/Json.h"

namespace qor::binding {

// Settles a call with its answer or failure text (see CallAnswer.h).
using Done = std::function<void(const std::string& text)>;

// One bound call: reads its arguments from a JSON list and answers through
// done, at once for a question, once settled for an operation that waits.
template <class Target>
using Call = std::function<void(Target& target, const Json& arguments, const Done& done)>;

template <class Target>
using CallTable = std::map<std::string, Call<Target>, std::less<>>;

class CallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Looks the call up and runs it; an unknown name fails through done.
template <class Target>
void runCall(const CallTable<Target>& table, Target& target, const std::string& name, const Json& arguments,
             const Done& done) {
    const auto found = table.find(name);
    if (found == table.end()) {
        done(failureText(std::make_exception_ptr(CallError("Unknown call " + name))));
        return;
    }
    found->second(target, arguments, done);
}

namespace detail {

template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Arguments = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
// A function that takes the target first, as a member function would.
template <class R, class C, class... A>
struct MethodTraits<R (*)(C&, A...)> : MethodTraits<R (C::*)(A...)> {};

template <class Tuple, std::size_t... I>
Tuple readArguments(const Json& arguments, const std::string& name, std::index_sequence<I...>) {
    // A braced list reads them in order, all before the call.
    return Tuple{argumentAt<std::tuple_element_t<I, Tuple>>(arguments, I, name)...};
}

template <class T>
void answerLater(const Promise<T>& promise, const Done& done) {
    if constexpr (std::is_void_v<T>) {
        static_cast<void>(promise.then([done] { done(answerText(nullptr)); })
                              .catchError([done](std::exception_ptr error) { done(failureText(error)); }));
    } else {
        static_cast<void>(promise.then([done](const T& value) { done(answerText(toStreamJson(value))); })
                              .catchError([done](std::exception_ptr error) { done(failureText(error)); }));
    }
}

template <class R>
struct IsPromise : std::false_type {};
template <class U>
struct IsPromise<Promise<U>> : std::true_type {};

// Runs produce() and answers with what it gives: a value, nothing or a Promise.
template <class Produce>
void answer(Produce&& produce, const Done& done) {
    try {
        using R = decltype(produce());
        if constexpr (IsPromise<R>::value) {
            answerLater(produce(), done);
        } else if constexpr (std::is_void_v<R>) {
            produce();
            done(answerText(nullptr));
        } else {
            done(answerText(toStreamJson(produce())));
        }
    } catch (...) {
        done(failureText(std::current_exception()));
    }
}

}  // namespace detail

// The member function's parameters read from the argument list in order
// (missing trailing ones as null); more arguments than parameters are refused.
template <class Method>
typename detail::MethodTraits<Method>::Arguments readArgumentsOf(const std::string& name, const Json& arguments) {
    using Arguments = typename detail::MethodTraits<Method>::Arguments;
    constexpr std::size_t arity = std::tuple_size_v<Arguments>;
    if (!arguments.is_array() || arguments.size() > arity)
        throw CallError(name + ": takes a list of at most " + std::to_string(arity) + " arguments");
    return detail::readArguments<Arguments>(arguments, name, std::make_index_sequence<arity>{});
}

// A member function (or a function taking the target first), answered with what it returns.
template <class Target, class Method>
Call<Target> method(std::string name, Method member) {
    return [name, member](Target& target, const Json& arguments, const Done& done) {
        detail::answer(
            [&] {
                auto values = readArgumentsOf<Method>(name, arguments);
                return std::apply([&target, member](auto&... each) { return std::invoke(member, target, each...); },
                                  values);
            },
            done);
    };
}

// A call written out: body(target, arguments) reads its own arguments.
template <class Target, class Body>
Call<Target> custom(Body body) {
    return [body](Target& target, const Json& arguments, const Done& done) {
        detail::answer([&] { return body(target, arguments); }, done);
    };
}

}  // namespace qor::binding
