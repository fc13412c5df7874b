/*
 * Writes the answers and failures of bound calls as JSON text, with the type of a caught error
 * deciding which members its description gets.
 */
#include "boundary/binding/CallAnswer.h"

#include "engine/errors/CoreError.h"
#include "engine/errors/ErrorMessage.h"
#include "engine/json/JsonText.h"

namespace qor {

Json toStreamJson(const GroupStandings& standings) {
    return Json{{"groupId", standings.groupId.str()}, {"rows", toStreamJson(standings.rows)}};
}

Json toStreamJson(const std::map<CourtId, CourtAssignment>& assignments) {
    // Starts as an object so that an empty map is written as {} and not as null.
    Json byCourt = Json::object();
    for (const auto& [courtId, assignment] : assignments) byCourt[courtId.str()] = assignment.toJson();
    return byCourt;
}

}  // namespace qor

namespace qor::binding {

std::string answerText(const Json& value) {
    return toJsonText(Json{{"ok", true}, {"value", value}});
}

std::string failureText(std::exception_ptr error) {
    Json description = Json::object();
    try {
        // Rethrowing is how the stored error gets its type back for the handlers below. A null
        // pointer throws nothing and is described by the next line.
        if (error) std::rethrow_exception(error);
        description["message"] = errorToMessage(error);
    } catch (const CoreError& coreError) {
        // The engine error's message goes out twice, as the key and as the message.
        description["key"] = coreError.message();
        description["details"] = coreError.details();
        description["message"] = coreError.message();
    } catch (...) {
        description["message"] = errorToMessage(std::current_exception());
    }
    return toJsonText(Json{{"ok", false}, {"error", description}});
}

}  // namespace qor::binding
