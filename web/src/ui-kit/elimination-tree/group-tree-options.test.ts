import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { groupQuickEntry, groupTreeOptions } from './group-tree-options';

describe('group view options', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each([
    ['a single elimination of singles', { tournamentMode: 'elimination', options: {} }, {}, [94, false, false, false]],
    ['the group overrides team size and third place', { tournamentMode: 'elimination', options: { numPlayersPerTeam: 1, eliminationThirdPlace: false } }, { options: { numPlayersPerTeam: 2, eliminationThirdPlace: true } }, [111, false, false, true]],
    ['the stage third place where the group has none', { tournamentMode: 'elimination', options: { eliminationThirdPlace: true } }, {}, [94, false, false, true]],
    ['a double elimination group', { tournamentMode: 'elimination', options: {} }, { tournamentMode: 'double_elimination' }, [94, true, false, false]],
    ['direct playoffs', { tournamentMode: 'direct_playoffs', options: {} }, {}, [94, false, true, false]],
  ])('%s', (_case, stage, group, [boxHeight, doubleElimination, directPlayoffs, thirdPlaceMatch]) => {
    const options = groupTreeOptions(stage, group);
    expect([options.boxHeight, options.doubleElimination, options.directPlayoffs, options.thirdPlaceMatch]).toEqual([
      boxHeight,
      doubleElimination,
      directPlayoffs,
      thirdPlaceMatch,
    ]);
  });

  it('takes quick entry from the first match configuration, else the fallback', () => {
    const configuration = { name: '', draw: false, numPoints: 1, numSets: 1, twoAhead: false, quickEntry: true };
    expect(groupQuickEntry({ hasMatchConfiguration: true, matchConfigurations: [configuration] }, false)).toBe(true);
    expect(groupQuickEntry({ hasMatchConfiguration: true, matchConfigurations: [{ ...configuration, quickEntry: false }] }, true)).toBe(false);
  });
});
