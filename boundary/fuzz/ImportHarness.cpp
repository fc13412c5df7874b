/*
 * Runs a text through parsing and import, then checks the result by exporting it and importing
 * that export again. Both entry points build a fresh Importing, so no state passes from one input
 * to the next. The older document format only adds a conversion before the same path. Expected
 * refusals are swallowed around the whole run, and other exceptions reach the caller.
 */
#include "boundary/fuzz/ImportHarness.h"

#include <stdexcept>

#include "boundary/importing/LegacyTournamentConverter.h"
#include "boundary/importing/TournamentFileError.h"
#include "boundary/importing/TournamentImporter.h"
#include "engine/json/JsonParseError.h"
#include "engine/json/JsonText.h"
#include "engine/lock/ResourceLock.h"
#include "engine/log/LoggerFactory.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::fuzz {
namespace {

// The engine's answers to a file it cannot take: text that is no JSON, a
// file that is malformed, and records whose ids clash in the store.
template <class Run>
void expectingOwnErrors(Run run) {
    try {
        run();
    } catch (const JsonParseError&) {
    } catch (const TournamentFileError&) {
    } catch (const store::DuplicateKeyError&) {
    }
}

class Importing {
public:
    // Keeps all but fatal messages out of the log, which many runs would otherwise fill.
    Importing() { LoggerFactory::setLogLevel("fatal"); }

    ImportedTournament imported(const TournamentExportTree& tree) {
        const Promise<ImportedTournament> importing = importer_.import(tree);
        // The import answers with a promise; waiting for it on the fake scheduler makes the call
        // synchronous.
        return testing::await(scheduler_, importing);
    }

    // The tournament came in as one transaction, and what it exports comes in again.
    void check(const ImportedTournament& tournament) {
        if (tournament.transactions.size() != 1 || tournament.transactions.front().number != 0)
            throw std::logic_error("an import must make exactly transaction 0");
        const TournamentExportTree exported = exportTournament(tournament.persistence->reader, tournament.tournamentId);
        // A refusal is expected for the given text, but not for an export of our own. It is
        // therefore rethrown as a logic_error, which expectingOwnErrors does not catch; left as it
        // is, a TournamentFileError would end quietly.
        try {
            // The export goes through text and back, so writing and parsing are checked along with
            // the import.
            static_cast<void>(imported(parseJson(toJsonText(exported))));
        } catch (const std::exception& error) {
            throw std::logic_error(std::string("the export of an imported tournament does not import: ") +
                                   error.what());
        }
    }

private:
    // The order of the members matters: the lock and the importer are built from the ones above
    // them.
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_{{7, 1, 3}};
    ResourceLock lock_{scheduler_};
    TournamentImporter importer_{scheduler_, random_, lock_, &scheduler_};
};

}  // namespace

void importTreeText(std::string_view text) {
    Importing importing;
    expectingOwnErrors([&importing, text] { importing.check(importing.imported(parseJson(text))); });
}

void importLegacyText(std::string_view text) {
    Importing importing;
    // Parsing and converting run inside the guard too, so their refusals are handled like those of
    // the import.
    expectingOwnErrors([&importing, text] {
        const TournamentExportTree tree =
            LegacyTournamentConverter::convert(parseJson(text), Json{{"state", "finished"}});
        importing.check(importing.imported(tree));
    });
}

}  // namespace qor::fuzz
