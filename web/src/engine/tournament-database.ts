import type { EngineSession } from './engine-session';
import { TournamentId } from './records/ids';

/**
 * The engine store of one tournament. It comes alive with the
 * PersistenceService made on it, which owns the engine objects of both.
 */
export class TournamentDatabase {
    private session: EngineSession | undefined;

    constructor(
        readonly tournamentId: TournamentId,
        private streamsEnabled = true,
    ) {}

    /** While disabled, no stream of the tournament emits; enabling again announces nothing. */
    setStreamsEnabled(enabled: boolean): void {
        if (this.session) this.session.ask<null>('persistence', 'setStreamsEnabled', [enabled]);
        else this.streamsEnabled = enabled;
    }

    /** Called once, by the PersistenceService on this store; the engine store starts with the flag set so far. */
    open(session: (streamsEnabled: boolean) => EngineSession): EngineSession {
        if (this.session)
            throw new Error(`The store of tournament ${this.tournamentId} already has a PersistenceService`);
        this.session = session(this.streamsEnabled);
        return this.session;
    }
}
