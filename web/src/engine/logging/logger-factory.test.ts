import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { callHelper } from '../helpers/engine-helper';
import { loadEngine } from '../engine-module-loader';
import { PersistenceService } from '../persistence-service';
import { TournamentDatabase } from '../tournament-database';
import { TournamentManager } from '../tournament-manager';
import { LogRecord } from './log-record';
import { LoggerFactory } from './logger-factory';
import { ENGINE_LOAD_TIMEOUT_MS } from '../testing/engine-load-timeout';

describe('LoggerFactory', () => {
    const records: LogRecord[] = [];

    beforeAll(async () => {
        await loadEngine();
        LoggerFactory.attachTransport((record) => records.push(record));
    }, ENGINE_LOAD_TIMEOUT_MS);
    beforeEach(() => {
        records.length = 0;
        vi.spyOn(console, 'log').mockImplementation(() => undefined);
        vi.spyOn(console, 'warn').mockImplementation(() => undefined);
        vi.spyOn(console, 'error').mockImplementation(() => undefined);
    });
    afterEach(() => {
        LoggerFactory.setLogLevel('info');
        vi.restoreAllMocks();
    });

    it.each(['ChangeHandler', 'TournamentStatisticsService', 'ExactlyTwentyLetters', ''])(
        'shows %j as the engine does',
        (name) => {
            expect(LoggerFactory.toDisplayName(name)).toBe(callHelper<string>('toDisplayName', [name]));
            expect(LoggerFactory.toDisplayName(name)).toHaveLength(22);
        },
    );

    it('gives one logger per display name, with the transports attached before and after', () => {
        const early = LoggerFactory.get('TournamentStatisticsService');
        expect(LoggerFactory.get('TournamentStatisticsServiceCopy')).toBe(early);
        const late: LogRecord[] = [];
        LoggerFactory.attachTransport(() => {
            throw new Error('broken transport');
        });
        LoggerFactory.attachTransport((record) => late.push(record));
        early.info('one');
        LoggerFactory.get('MadeLater').warn('two');
        expect(records.map((record) => record.arguments)).toEqual([['one'], ['two']]);
        expect(late.map((record) => record.meta.name)).toEqual(['[TournamentStatistic.]', '[MadeLater]           ']);
        expect(records[1].meta).toMatchObject({ logLevelId: 4, logLevelName: 'WARN', runtime: 'web' });
    });

    it('masks secrets at any depth and writes the masked record to the console', () => {
        LoggerFactory.get('Login').info('signed in', {
            user: 'ann',
            Password: 'p',
            nested: [{ accessToken: 't', webhookSecret: 's', AUTHORIZATION: 'a', apiTokens: ['x'] }],
        });
        expect(records[0].arguments).toEqual([
            'signed in',
            {
                user: 'ann',
                Password: '[***]',
                nested: [{ accessToken: '[***]', webhookSecret: '[***]', AUTHORIZATION: '[***]', apiTokens: '[***]' }],
            },
        ]);
        expect(console.log).toHaveBeenCalledWith(
            expect.stringMatching(
                /^\d\d:\d\d:\d\d INFO \[Login\] {15} signed in {"user":"ann","Password":"\[\*\*\*\]"/,
            ),
        );
    });

    it.each([
        ['debug', 2, ['debug', 'info']],
        ['warn', 4, []],
        ['loud', 3, ['info', 'Invalid log level loud']],
    ])('at level %s (%i) writes what is at least that level', (level, number, written) => {
        const logger = LoggerFactory.get('Levels');
        expect(LoggerFactory.setLogLevel(level)).toBe(number);
        logger.debug('debug');
        logger.info('info');
        expect(records.map((record) => record.arguments[0]).sort()).toEqual([...written].sort());
    });

    it("hands the engine's records to the transports as they are, without printing them again", async () => {
        vi.useFakeTimers();
        const persistence = new PersistenceService(new TournamentDatabase('qor:LoggedCup001'));
        const printed = vi.mocked(console.log).mock.calls.length;
        await new TournamentManager('qor:LoggedCup001', persistence).createTournament('table_soccer');
        persistence.destroy();
        vi.useRealTimers();

        expect(records).toEqual([
            {
                arguments: ['CREATE_TOURNAMENT', 'qor:LoggedCup001'],
                meta: expect.objectContaining({
                    name: '[TournamentManager]   ',
                    logLevelName: 'INFO',
                    runtime: 'wasm',
                }),
            },
        ]);
        expect(vi.mocked(console.log).mock.calls.length - printed).toBeLessThanOrEqual(1);
    });
});
