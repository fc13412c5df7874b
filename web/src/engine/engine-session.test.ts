import { describe, expect, it } from 'vitest';

import { CoreError, InvalidTournamentStateError } from './core-error';
import { EngineSession } from './engine-session';
import type { EngineModule, EngineSession as NativeSession } from './native/engine-module.mjs';

// A native session that records what the page asks of it and lets the test answer streams.
class RecordingSession implements NativeSession {
    readonly calls: string[] = [];
    readonly listeners = new Map<number, (text: string) => void>();
    constructor(private readonly failure = '') {}
    openError() {
        return this.failure;
    }
    call(target: string, name: string, argumentsText: string) {
        this.calls.push(`call ${target} ${name} ${argumentsText}`);
        return name === 'later' ? '' : JSON.stringify({ ok: true, value: name });
    }
    manage(tournamentId: string, name: string) {
        this.calls.push(`manage ${tournamentId} ${name}`);
        const error = { key: InvalidTournamentStateError.KEY, details: { state: 'x' }, message: '' };
        return JSON.stringify({ ok: false, error });
    }
    subscribe(name: string, _argumentsText: string, listener: (text: string) => void) {
        const id = this.listeners.size + 1;
        this.listeners.set(id, listener);
        this.calls.push(`subscribe ${name} ${id}`);
        return id;
    }
    unsubscribe(id: number) {
        this.calls.push(`unsubscribe ${id}`);
    }
    close() {
        this.calls.push('close');
    }
    delete() {
        this.calls.push('delete');
    }
}

function sessionOn(native: RecordingSession): EngineSession {
    const engine = { EngineSession: function () { return native; } } as unknown as EngineModule;
    return new EngineSession(engine, 't', true, {}, () => 0);
}

describe('EngineSession', () => {
    it('tells a stream what the engine answers and ends the engine listener with the subscription', () => {
        const native = new RecordingSession();
        const session = sessionOn(native);
        const seen: unknown[] = [];
        let failure: unknown;
        const first = session.stream('matchById', ['m']).subscribe((value) => seen.push(value));
        session.stream('groupById', ['g']).subscribe({ error: (error: unknown) => (failure = error) });

        native.listeners.get(1)?.(JSON.stringify({ ok: true, value: { _id: 'm' } }));
        native.listeners.get(2)?.(JSON.stringify({ ok: false, error: { message: 'Group not found: g' } }));
        first.unsubscribe();

        expect(seen).toEqual([{ _id: 'm' }]);
        expect(failure).toEqual(new Error('Group not found: g'));
        expect(failure).not.toBeInstanceOf(CoreError);
        expect(native.calls).toEqual([
            'subscribe matchById 1',
            'subscribe groupById 2',
            'unsubscribe 2',
            'unsubscribe 1',
        ]);
    });

    it('completes a stream the engine ends', () => {
        const native = new RecordingSession();
        let completed = false;
        sessionOn(native).stream('statistics', []).subscribe({ complete: () => (completed = true) });
        native.listeners.get(1)?.(JSON.stringify({ ok: true, complete: true }));
        expect(completed).toBe(true);
        expect(native.calls).toContain('unsubscribe 1');
    });

    it('on destroy ends the streams, then closes and frees the engine objects; later calls fail', async () => {
        const native = new RecordingSession();
        const session = sessionOn(native);
        let completed = false;
        session.stream('matchById', ['m']).subscribe({ complete: () => (completed = true) });
        session.destroy();
        session.destroy();

        expect(completed).toBe(true);
        expect(native.calls).toEqual(['subscribe matchById 1', 'unsubscribe 1', 'close', 'delete']);
        const destroyed = "The tournament's engine objects were destroyed";
        expect(() => session.ask('reader', 'matchById', ['m'])).toThrow(destroyed);
        await expect(session.manage('t', 'newRound', ['s'])).rejects.toThrow(destroyed);
        await expect(session.later('persistence', 'loadTournament', [[]])).rejects.toThrow(destroyed);
    });

    it('passes arguments as a JSON list and rethrows CoreErrors with their kind', async () => {
        const native = new RecordingSession();
        const session = sessionOn(native);
        expect(session.ask('reader', 'entryById', ['p1', { a: [1, null] }])).toBe('entryById');
        expect(native.calls[0]).toBe('call reader entryById ["p1",{"a":[1,null]}]');
        await expect(session.manage('t', 'newRound', [])).rejects.toBeInstanceOf(InvalidTournamentStateError);
        expect(() => session.ask('persistence', 'later', [])).toThrow('later did not answer at once');
    });

    it('frees a native session that could not be made and throws its failure', () => {
        const native = new RecordingSession(JSON.stringify({ ok: false, error: { message: 'Bad options' } }));
        expect(() => sessionOn(native)).toThrow('Bad options');
        expect(native.calls).toEqual(['delete']);
    });
});
