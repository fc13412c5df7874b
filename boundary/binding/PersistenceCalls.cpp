/*
 * Gives the web side the persistence service by call name. Calls that match a service method are
 * bound directly, while those that go through the change handler or show the raw store have
 * handlers of their own. The store view is assembled as JSON copies, so reading it leaves the
 * records alone.
 */
#include "boundary/binding/PersistenceCalls.h"

namespace qor::binding {

namespace {

// The field that carries a record's number in the developer tools' view of the store.
constexpr const char* RECORD_NUMBER_FIELD = "$recordNumber";

// Every collection of the in-memory store with its records, read only.
Json internalStore(const PersistenceService& persistence) {
    Json collections = Json::array();
    for (const store::Collection* collection : persistence.getInternalStore().collections()) {
        Json records = Json::array();
        for (const store::Document* document : collection->documents()) {
            // A copy, so the number added next does not end up in the stored document.
            Json record = document->value;
            // Only objects can take a key; any other value is listed without its number.
            if (record.is_object()) record[RECORD_NUMBER_FIELD] = document->recordNumber;
            records.push_back(std::move(record));
        }
        // The number's field name is sent along, so the viewer need not know it beforehand.
        collections.push_back(
            {{"name", collection->name()}, {"recordNumberField", RECORD_NUMBER_FIELD}, {"records", std::move(records)}});
    }
    return collections;
}

}  // namespace

const CallTable<PersistenceService>& persistenceCalls() {
    using P = PersistenceService;
    // Created on the first call and shared from then on. Each name appears as key and as method's
    // first argument; keep both equal.
    static const CallTable<P> calls{
        {"init", method<P>("init", &P::init)},
        {"prepareTransaction", method<P>("prepareTransaction", &P::prepareTransaction)},
        {"setStreamsEnabled", method<P>("setStreamsEnabled", &P::setStreamsEnabled)},
        {"getCurrentTransactionNumber", method<P>("getCurrentTransactionNumber", &P::getCurrentTransactionNumber)},
        {"replayTransaction", method<P>("replayTransaction", &P::replayTransaction)},
        {"replayTransactions", method<P>("replayTransactions", &P::replayTransactions)},
        {"reloadFromDump", method<P>("reloadFromDump", &P::reloadFromDump)},
        {"dump", method<P>("dump", &P::dump)},
        {"dumpLocked", method<P>("dumpLocked", &P::dumpLocked)},
        {"createTransaction", method<P>("createTransaction", &P::createTransaction)},
        {"recalculateStandings", method<P>("recalculateStandings", &P::recalculateStandings)},
        {"loadTournament", method<P>("loadTournament", &P::loadTournament)},
        {"getNewTransactions", custom<P>([](P& persistence, const Json& arguments) {
             return persistence.changeHandler.getNewTransactions(argumentAt<bool>(arguments, 0, "getNewTransactions"));
         })},
        {"getInternalStore", custom<P>([](P& persistence, const Json&) { return internalStore(persistence); })},
        {"getTransactionLog",
         custom<P>([](P& persistence, const Json&) { return persistence.changeHandler.getTransactionLog(); })},
    };
    return calls;
}

}  // namespace qor::binding
