import { beforeAll } from 'vitest';

import { loadEngine, type Discipline, type StageOptions } from '../../../engine';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { EliminationTreesForm, type TreeValue } from './elimination-trees-form';
import { poulesEliminationPreset, seedRequest } from './tree-seeds';

const OPTIONS: StageOptions = {
  pointsForWin: 2,
  numPlayersPerTeam: 1,
  hasMatchConfiguration: false,
  matchConfigurations: [{ name: 'Encounter 1', quickEntry: false, numPoints: 7, numSets: 1, draw: true, twoAhead: false }],
};

function treesForm(numEntries: number, { singlePlayer = true, options = OPTIONS } = {}): EliminationTreesForm {
  return new EliminationTreesForm({
    discipline: { _id: 'd1', name: 'Singles', shortName: 'S' } as Discipline,
    numEntries,
    singlePlayer,
    defaultOptions: options,
    treeName: (index) => ['Profi', 'Amateur', 'Hobby', 'Newbie'][index] ?? `Tree ${index + 1}`,
  });
}

const ranges = (form: EliminationTreesForm) => form.treeValues().map((tree) => [tree.name, tree.fromPlace, tree.toPlace]);

describe('EliminationTreesForm', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each([
    { entries: 8, trees: 1, expected: [['Profi', 1, 8]] },
    { entries: 8, trees: 2, expected: [['Profi', 1, 4], ['Amateur', 5, 8]] },
    { entries: 10, trees: 3, expected: [['Profi', 1, 3], ['Amateur', 4, 6], ['Hobby', 7, 10]] },
    { entries: 30, trees: 5, expected: [['Profi', 1, 6], ['Amateur', 7, 12], ['Hobby', 13, 18], ['Newbie', 19, 24], ['Tree 5', 25, 30]] },
  ])('deals $entries entries over $trees trees', ({ entries, trees, expected }) => {
    const form = treesForm(entries);
    form.applyConfig(undefined);
    form.main.controls.numberOfTrees.setValue(trees);
    expect(ranges(form)).toEqual(expected);
  });

  it.each([
    { name: 'a later end moves the next tree, which keeps its end', steps: [[0, 5]], expected: [['Profi', 1, 5], ['Amateur', 6, 6], ['Hobby', 7, 10]] },
    { name: 'an end at most the previous one goes two past it', steps: [[1, 5], [0, 5]], expected: [['Profi', 1, 5], ['Amateur', 6, 7], ['Hobby', 8, 10]] },
    { name: 'no end lies beyond the entries', steps: [[0, 9]], expected: [['Profi', 1, 9], ['Amateur', 10, 10], ['Hobby', 11, 10]] },
  ])('chains the places of 10 entries in 3 trees: $name', ({ steps, expected }) => {
    const form = treesForm(10);
    form.applyConfig(undefined);
    form.main.controls.numberOfTrees.setValue(3);
    for (const [tree, end] of steps) form.trees.at(tree).controls.toPlace.setValue(end);
    expect(ranges(form)).toEqual(expected);
  });

  it('is invalid while a tree has no places among the entries, and names that tree', () => {
    const form = treesForm(10);
    form.applyConfig(undefined);
    form.main.controls.numberOfTrees.setValue(3);
    expect(form.invalidTree()).toBeUndefined();
    form.trees.at(0).controls.toPlace.setValue(9);
    expect(form.invalidTree()?.name).toBe('Hobby');
    // Lowering the ends again frees the places.
    form.trees.at(0).controls.toPlace.setValue(3);
    form.trees.at(1).controls.toPlace.setValue(6);
    expect(ranges(form)).toEqual([['Profi', 1, 3], ['Amateur', 4, 6], ['Hobby', 7, 10]]);
    expect(form.invalidTree()).toBeUndefined();
  });

  it('after 4 poules of 14 entries proposes Principale and Complémentaire with places, mode and teams locked', () => {
    const form = treesForm(14);
    form.applyConfig(poulesEliminationPreset(4, 14, { principale: 'Principale', complementaire: 'Complémentaire' }));
    expect(form.treeValues().map(({ name, fromPlace, toPlace, thirdPlace, poulesSeeding }) => [name, fromPlace, toPlace, thirdPlace, poulesSeeding])).toEqual([
      ['Principale', 1, 8, true, 'poules-principale'],
      ['Complémentaire', 9, 14, false, 'poules-complementaire'],
    ]);
    const tree = form.trees.at(0).controls;
    expect([tree.fromPlace.disabled, tree.toPlace.disabled, tree.koMode.disabled, tree.createTeams.disabled, tree.name.disabled]).toEqual([
      true, true, true, true, false,
    ]);
  });

  it('locks third place for double elimination and direct play-offs, and draws teams for lord-have-mercy', () => {
    const form = treesForm(8);
    form.applyConfig(undefined);
    const tree = form.trees.at(0).controls;
    expect(tree.teamSeeding.disabled).toBe(true);
    tree.koMode.setValue('double_elimination');
    expect(tree.thirdPlace.disabled).toBe(true);
    tree.koMode.setValue('lord_have_mercy');
    expect([tree.thirdPlace.disabled, tree.createTeams.value, tree.createTeams.disabled, tree.teamSeeding.disabled]).toEqual([
      false, true, true, false,
    ]);
    tree.koMode.setValue('elimination');
    expect(tree.createTeams.disabled).toBe(false);
  });

  it('keeps a wizard configuration locked except for its open fields', () => {
    const form = treesForm(8);
    form.applyConfig({ trees: [{ name: 'Finale', fromPlace: 1, toPlace: 4, koMode: 'direct_playoffs' }], mutable: false, mutableFields: ['thirdPlace'] });
    const tree = form.trees.at(0).controls;
    expect(ranges(form)).toEqual([['Finale', 1, 4]]);
    expect([tree.name.disabled, tree.toPlace.disabled, tree.thirdPlace.disabled]).toEqual([true, true, false]);
  });
});

describe('seedRequest', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  const context = { disciplineId: 'd1', defaultOptions: { ...OPTIONS, numPlayersPerTeam: 3 }, singlePlayer: true };
  const tree = (changes: Partial<TreeValue>): TreeValue => {
    const form = treesForm(8);
    form.applyConfig(undefined);
    return { ...form.treeValues()[0], ...changes };
  };

  it.each([
    { name: 'a plain tree', changes: {}, expected: { mode: 'elimination', createTeams: false, entrySeedingMode: 'elimination', fromPlace: 1, toPlace: 8, players: 3 } },
    { name: 'lord-have-mercy', changes: { koMode: 'lord_have_mercy' as const }, expected: { mode: 'lord_have_mercy', createTeams: true, entrySeedingMode: 'elimination', fromPlace: 1, toPlace: 8, players: 2 } },
    { name: 'direct play-offs', changes: { koMode: 'direct_playoffs' as const }, expected: { mode: 'direct_playoffs', createTeams: false, entrySeedingMode: 'directPlayoffs', fromPlace: 1, toPlace: 8, players: 3 } },
    { name: 'drawn pairs', changes: { createTeams: true, drawTeamSize: 2 }, expected: { mode: 'elimination', createTeams: true, entrySeedingMode: 'elimination', fromPlace: 1, toPlace: 8, players: 2 } },
    { name: 'a poules tree', changes: { poulesSeeding: 'poules-principale' }, expected: { mode: 'elimination', createTeams: false, entrySeedingMode: 'poules-principale', fromPlace: undefined, toPlace: undefined, players: 3 } },
  ])('asks for $name', ({ changes, expected }) => {
    const request = seedRequest(tree(changes), context);
    expect({
      mode: request.mode,
      createTeams: request.createTeams,
      entrySeedingMode: request.entrySeedingMode,
      fromPlace: request.fromPlace,
      toPlace: request.toPlace,
      players: request.options?.numPlayersPerTeam,
    }).toEqual(expected);
    expect(request.source).toEqual({ disciplineId: 'd1' });
  });

  it('takes the engine\'s default encounter where the source stage names none', () => {
    const form = treesForm(8, { options: { numPlayersPerTeam: 1 } });
    form.applyConfig(undefined);
    expect(form.treeValues()[0].matchConfigurations).toHaveLength(1);
    expect(form.treeValues()[0].matchConfigurations[0].numPoints).toBeGreaterThan(0);
  });

  it('stores every encounter as played to two ahead, without draws, and takes no bye rating or pre-drawing', () => {
    const request = seedRequest(tree({ thirdPlace: true }), context);
    expect(request.options).toMatchObject({
      pointsForWin: 2,
      byeRating: false,
      useCloseMatchRating: false,
      preventByes: false,
      preDrawMatches: false,
      eliminationThirdPlace: true,
      matchConfigurations: [{ name: 'Encounter 1', quickEntry: false, numPoints: 7, numSets: 1, draw: false, twoAhead: true }],
    });
  });
});
