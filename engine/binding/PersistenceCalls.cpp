/*
 * Makes the persistence service callable by name with JSON arguments. Most entries bind a member
 * function directly through method, which takes the parameters from the member's signature; two
 * reach into the service's change handler and are written out with custom.
 */
#include "engine/binding/PersistenceCalls.h"

namespace qor::binding {

const CallTable<PersistenceService>& persistenceCalls() {
    using P = PersistenceService;
    // The name appears twice in each row, as the key callers use and as the text passed to the
    // wrapper, so both must be changed together. The table is built once and shared by all
    // callers.
    static const CallTable<P> calls{
        {"init", method<P>("init", &P::init)},
        {"prepareTransaction", method<P>("prepareTransaction", &P::prepareTransaction)},
        {"setStreamsEnabled", method<P>("setStreamsEnabled", &P::setStreamsEnabled)},
        {"getCurrentTransactionNumber", method<P>("getCurrentTransactionNumber", &P::getCurrentTransactionNumber)},
        {"replayTransaction", method<P>("replayTransaction", &P::replayTransaction)},
        {"replayTransactions", method<P>("replayTransactions", &P::replayTransactions)},
        {"reloadFromDump", method<P>("reloadFromDump", &P::reloadFromDump)},
        {"dump", method<P>("dump", &P::dump)},
        {"createTransaction", method<P>("createTransaction", &P::createTransaction)},
        {"recalculateStandings", method<P>("recalculateStandings", &P::recalculateStandings)},
        {"loadTournament", method<P>("loadTournament", &P::loadTournament)},
        {"getNewTransactions", custom<P>([](P& persistence, const Json& arguments) {
             // These calls belong to changeHandler, not to the service, so no member pointer of P
             // fits and the argument is unpacked by hand.
             return persistence.changeHandler.getNewTransactions(argumentAt<bool>(arguments, 0, "getNewTransactions"));
         })},
        {"getTransactionLog",
         custom<P>([](P& persistence, const Json&) { return persistence.changeHandler.getTransactionLog(); })},
    };
    return calls;
}

}  // namespace qor::binding
