import { beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from '../engine-module-loader';
import { entryKey } from './entry-key';
import { errorToMessage } from './error-to-message';
import { HashUtil } from './hash-util';
import { createId, randomIdGenerator } from './ids';
import { splitPersonName } from './split-person-name';
import { engineStageOptionRules } from './stage-option-rules';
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
    });

    it('fills stage options with the engine defaults and lists the columns a mode offers', () => {
        const options = engineStageOptionRules.completeStageOptions({ numRoundsPlanned: 7 } as never);
        expect(options['numRoundsPlanned']).toBe(7);
        expect(Object.keys(options).length).toBeGreaterThan(5);
        const columns = engineStageOptionRules.availableColumns('swiss', options);
        expect(columns).toContain('points');
        expect(columns).not.toContain('name');
    });
});
