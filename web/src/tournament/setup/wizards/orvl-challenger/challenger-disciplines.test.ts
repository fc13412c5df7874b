import { loadEngine } from '../../../../engine/engine-module-loader';
import { modeConfig } from '../../../../engine/helpers/mode-config';
import type { Discipline } from '../../../../engine/records/competition';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../../engine/testing/engine-load-timeout';
import {
  type ChallengerDisciplineChoice,
  challengerDisciplineFields,
  challengerDisciplineNames,
  challengerMaxNumEntries,
  challengerStageOptions,
  readChallengerDiscipline,
} from './challenger-disciplines';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const stored = (fields: object): Discipline =>
  ({ _id: 'd1', tournamentId: 't', order: 0, name: '', shortName: '', entryType: 'byp', ...fields }) as Discipline;

describe('challenger disciplines', () => {
  it.each([
    [1, 8, 48],
    [1, 9, 50],
    [1, 12, 66],
    [2, 10, 32],
    [2, 5, 20],
  ])('%i discipline(s) on %i courts take %i entries each', (disciplines, courts, entries) => {
    expect(challengerMaxNumEntries(disciplines, courts)).toBe(entries);
  });

  it.each<[ChallengerDisciplineChoice, string, string]>([
    [{ gender: 'open', category: '-', entryType: 'byp' }, 'Offenes Doppel', 'OD'],
    [{ gender: 'women', category: 'junior', entryType: 'single' }, 'Damen Junioren Einzel', 'DJE'],
    [{ gender: 'mixed', category: '-', entryType: 'byp' }, 'Mixed', 'MIX'],
    [{ gender: 'mixed', category: 'senior', entryType: 'single' }, 'Senioren Mixed', 'SM'],
    [{ gender: 'men', category: 'wheelchair', entryType: 'single' }, 'Herren Rollstuhl Einzel', 'HRE'],
  ])('%o is named "%s" (%s)', (choice, name, shortName) => {
    expect(challengerDisciplineNames(choice)).toEqual({ name, shortName });
  });

  it.each<[ChallengerDisciplineChoice, object, ChallengerDisciplineChoice]>([
    [
      { gender: 'men', category: 'senior', entryType: 'single' },
      { playerCategoryRestriction: ['men', 'senior'], requiredPlayerCategories: [], entryType: 'single' },
      { gender: 'men', category: 'senior', entryType: 'single' },
    ],
    [
      { gender: 'women', category: '-', entryType: 'byp' },
      { playerCategoryRestriction: ['women'], requiredPlayerCategories: [], entryType: 'byp' },
      { gender: 'women', category: '-', entryType: 'byp' },
    ],
    [
      { gender: 'mixed', category: 'junior', entryType: 'single' },
      { playerCategoryRestriction: ['junior'], requiredPlayerCategories: ['men', 'women'], entryType: 'byp' },
      { gender: 'mixed', category: 'junior', entryType: 'byp' },
    ],
    [
      { gender: 'open', category: 'wheelchair', entryType: 'byp' },
      { playerCategoryRestriction: ['wheelchair'], requiredPlayerCategories: [], entryType: 'byp' },
      { gender: 'open', category: 'wheelchair', entryType: 'byp' },
    ],
  ])('%o is written with the federation fields %o and read back as %o', (choice, written, readBack) => {
    const fields = challengerDisciplineFields(choice, 24);
    expect(fields).toMatchObject({ ...written, rules: 'normal', seriesFormat: 'orvl-challenger', preRegistrationLimit: 24 });
    expect(readChallengerDiscipline(stored(fields))).toEqual({ ...readBack, rules: 'normal' });
  });

  it('reads a stored "classic" rule as such, and a discipline without federation fields as open doubles', () => {
    expect(readChallengerDiscipline(stored({ rules: 'classic', entryType: 'single' }))).toEqual({
      gender: 'open',
      category: '-',
      entryType: 'single',
      rules: 'classic',
    });
    expect(readChallengerDiscipline(stored({ entryType: 'dyp', playerCategoryRestriction: ['men', 'women'] }))).toMatchObject({
      gender: 'open',
      entryType: 'byp',
    });
  });

  it('plays every discipline by the fixed Swiss rules, teams of two in doubles', () => {
    const preDraw = modeConfig('swiss').supportsPreDraw;
    expect(challengerStageOptions('byp')).toEqual({
      maxLostMatches: 1,
      byeRating: true,
      pointsForDraw: 1,
      pointsForWin: 2,
      preventByes: false,
      useCloseMatchRating: false,
      closeMatchDifference: 1,
      closeMatchPointsWin: 2,
      closeMatchPointsLoose: 1,
      eliminationThirdPlace: false,
      numPlayersPerTeam: 2,
      courtsPerMatch: 1,
      preDrawMatches: preDraw,
      ...(preDraw ? { numRoundsPlanned: 4 } : {}),
      hasMatchConfiguration: false,
      matchConfigurations: [{ name: 'Begegnung 1', draw: false, numPoints: 5, numSets: 1, twoAhead: false, quickEntry: true }],
    });
    expect(challengerStageOptions('single').numPlayersPerTeam).toBe(1);
  });
});
