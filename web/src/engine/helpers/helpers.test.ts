import { beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from '../engine-module-loader';
import { entryKey } from './entry-key';
import { errorToMessage } from './error-to-message';
import { HashUtil } from './hash-util';
import { createId, randomIdGenerator } from './ids';
import { interleave } from './interleave';
import { matchPoints } from './match-points';
import { modeCategory, modeConfig } from './mode-config';
import { encounterInputState, isValidResult, matchConfigurations, padEncounters } from './result-entry';
import { splitPersonName } from './split-person-name';
import { roundsToBrackets } from './rounds-to-brackets';
import { engineStageOptionRules } from './stage-option-rules';
import { getSelectedColumns, listAllColumns, sortStandings } from './standings-columns';
import { toLowerCase } from './to-lower-case';
import { toSlug } from './to-slug';
import { ENGINE_LOAD_TIMEOUT_MS } from '../testing/engine-load-timeout';

describe('engine helpers', () => {
    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

    it('makes record ids and ids of a given alphabet', () => {
        expect(createId()).toMatch(/^qor:[0-9A-Za-z]{13}$/);
        const binary = randomIdGenerator('01', 32);
        const made = [binary(), binary()];
        for (const id of made) expect(id).toMatch(/^[01]{32}$/);
        expect(made[0]).not.toBe(made[1]);
    });

    it('hashes as the stored records are hashed', () => {
        // SHA-1 of {"a":1}: the record's own hash stays out.
        expect(HashUtil.hashObject({ a: 1, hash: 'old' })).toBe('9f89c740ceb46d7418c924a78ac57941d5e96520');
        expect(HashUtil.hashString('abc')).toBe('a9993e364706816aba3e25717850c26c9cd0d89d');
        const record = { b: 'é', hash: '' };
        expect(HashUtil.assignHash(record)).toBe(record);
        // "é" enters the digest as the one byte 0xE9.
        expect(record.hash).toBe('729927f4ce3f216c722b12cec9538e03881b416a');
        expect(HashUtil.hashObject({ x: 1 }, () => 'abc')).toBe('a9993e364706816aba3e25717850c26c9cd0d89d');
    });

    it.each([
        [new Error('Stage not found'), 'Stage not found'],
        ['plain text', 'plain text'],
        [{ errorMessage: 'from a record' }, 'from a record'],
        [{ other: 1 }, 'Object'],
        [{ name: 7 }, '7'],
        [new (class DrawRefused {})(), 'DrawRefused'],
        [Object.create(null), 'Object'],
        [[1], 'Array'],
        [42, 'Unknown error: 42'],
        [undefined, 'Unknown error: undefined'],
        [null, 'Unknown error: null'],
    ])('turns %j into its message', (error, message) => {
        expect(errorToMessage(error)).toBe(message);
    });

    it('names sides, people and slugs as the engine does', () => {
        expect(entryKey('p1')).toBe('p1');
        expect(entryKey(['p2', 'p1'])).toBe('p1_p2');
        expect(splitPersonName('Smith, Ann')).toEqual({ firstName: 'Ann', lastName: 'Smith' });
        expect(toSlug('  Big Cup ')).toBe('big_cup');
        expect(toLowerCase('MÜLLER İSTANBUL ΟΣ')).toBe('müller i\u0307stanbul ος');
    });

    it('fills stage options with the engine defaults and lists the columns a mode offers', () => {
        const options = engineStageOptionRules.completeStageOptions({ numRoundsPlanned: 7 } as never);
        expect(options['numRoundsPlanned']).toBe(7);
        expect(Object.keys(options).length).toBeGreaterThan(5);
        const columns = engineStageOptionRules.availableColumns('swiss', options);
        expect(columns).toContain('points');
        expect(columns).not.toContain('name');
    });

    it.each([
        { what: 'one set', encounters: [[[7, 5]]], points: [7, 5] },
        { what: 'encounters won one each', encounters: [[[7, 1], [7, 2]], [[1, 7], [7, 3], [2, 7]]], points: [1, 1] },
        { what: "a single set's missing score", encounters: [[[7, null]]], points: [7, null] },
        { what: 'scores that are no whole number', encounters: [[['x', 3.5]]], points: [null, null] },
        { what: 'no encounters', encounters: [], points: null },
    ])('counts the match points of $what as the engine does', ({ encounters, points }) => {
        expect(matchPoints(encounters as never)).toEqual(points);
    });

    it('pads, counts and validates typed results by the engine\'s rules', () => {
        const bestOfThree = { name: 'Match', numPoints: 7, numSets: 2, draw: false, twoAhead: false, quickEntry: false };
        const single = { matchConfigurations: [{ ...bestOfThree, numSets: 1 }] };
        expect(padEncounters([], { matchConfigurations: [bestOfThree] } as never)).toEqual([[[null, null], [null, null]]]);
        expect(interleave([['a1', 'a2', 'a3'], ['b1'], ['c1', 'c2']])).toEqual(['a1', 'b1', 'c1', 'a2', 'c2', 'a3']);
        expect(matchConfigurations({} as never)).toMatchObject([{ numPoints: 7, numSets: 1 }]);
        expect(encounterInputState([[7, 3], [3, 7]], bestOfThree as never)).toBe(1);
        expect(encounterInputState([[7, 3], [7, 5]], bestOfThree as never)).toBe(0);
        expect(encounterInputState([[7, 3], [7, 5], [null, null]], bestOfThree as never)).toBe(-1);
        expect(isValidResult([[[7, 3]]], true, single as never)).toBe(true);
        expect(isValidResult([[[7, 7]]], true, single as never)).toBe(false);
        expect(isValidResult([[[7, null]]], true, single as never)).toBe(false);
    });

    it('reads a mode\'s flags and category from the engine, failing for an unknown mode', () => {
        expect(modeConfig('swiss')).toMatchObject({ drawAllowed: true, supportsPairingStyle: true });
        expect(modeConfig('monster_dyp').supportedEntryTypes).toContain('monster_dyp');
        expect([modeCategory('rounds'), modeCategory('elimination'), modeCategory('poules')]).toEqual([
            'qualifying',
            'elimination',
            'poules',
        ]);
        expect(() => modeConfig('chess')).toThrow();
    });

    it('splits a double elimination into its brackets as the engine does', () => {
        expect(roundsToBrackets(['W0', 'L0', 'W1', 'L1', 'L2', 'W3', 'L3', 'L4'])).toEqual({
            winnerBracket: ['W0', 'W1', null, 'W3'],
            loserBracket: ['L0', 'L1', 'L2', 'L3', 'L4'],
        });
    });

    it('selects, lists and sorts standings columns with the engine rules', () => {
        const options = engineStageOptionRules.completeStageOptions({} as never) as never;
        const stored = [
            { _id: 'points', sort: true, visible: true },
            { _id: 'lives', sort: true, visible: true },
            { _id: 'rank', sort: false, visible: false },
        ];
        const selected = getSelectedColumns('swiss', options, stored);
        expect(selected.map((column) => [column._id, column.renderer, column.main])).toEqual([
            ['points', 'int', true],
            ['rank', 'place', false],
        ]);
        expect(listAllColumns('last_one_standing', options, stored).find((column) => column._id === 'lives')).toMatchObject({
            renderer: 'lms-lives',
            sort: true,
        });

        const row = (entryId: string, points: number, startIndex: number) => ({
            _id: `g_${entryId}`,
            entryId,
            groupId: 'g',
            points,
            startIndex,
        });
        const rows = [row('a', 1, 0), row('b', 3, 1), row('c', 3, 2)];
        const first = rows[1];
        const config = { columns: stored, direction: 'rtl' as const, hidePaused: false, hideRemoved: true };
        expect(sortStandings(rows, config, selected)).toBe(rows);
        expect(rows.map((each) => each.entryId)).toEqual(['b', 'c', 'a']);
        expect(rows[0]).toBe(first);
    });
});
