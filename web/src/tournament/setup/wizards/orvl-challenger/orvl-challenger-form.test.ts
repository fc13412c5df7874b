import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';

import { silenceConsole } from '../../../../data/testing/data-test-providers';
import { TournamentService } from '../../../../data/tournament/tournament.service';
import { loadEngine } from '../../../../engine/engine-module-loader';
import type { Entry } from '../../../../engine/records/entries';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../../engine/testing/engine-load-timeout';
import { configureSetupTestBed } from '../../../testing/setup-test-bed';
import { INVALID_INFORMATION } from '../../new-tournament-form';
import { challengerStageOptions } from './challenger-disciplines';
import { OrvlChallengerForm } from './orvl-challenger-form';

let tournaments: TournamentService;
let form: OrvlChallengerForm;

const manager = () => tournaments.manager;
const reader = () => tournaments.reader;
const group = (index = 0) => form.disciplines.at(index);
const groupValues = () => form.disciplines.controls.map((each) => each.getRawValue());
const storedDisciplines = () => reader().disciplinesByTournament(tournaments.tournamentId);
const storedOptions = () => reader().tournamentById(tournaments.tournamentId).options;
const players = (count: number): Entry[] =>
  Array.from({ length: count }, (_, index) => ({ _id: `p${index + 1}`, type: 'player_name', name: `Player ${index + 1}` }));

async function challenger(name = 'Challenger Cup') {
  await tournaments.newTournament({ wizzard: 'orvl-challenger' });
  await manager().updateTournament({ name });
  form.init();
}

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  silenceConsole();
  localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
  configureSetupTestBed();
  tournaments = TestBed.inject(TournamentService);
  form = TestBed.inject(OrvlChallengerForm);
});

afterEach(() => {
  form.destroy();
  tournaments.destroy();
  TestBed.resetTestingModule();
});

describe('OrvlChallengerForm', () => {
  it('starts with two courts and one open doubles discipline; the limits follow the courts and the disciplines', async () => {
    await challenger();
    expect(form.info.getRawValue()).toMatchObject({ id: tournaments.tournamentId, name: 'Challenger Cup', numTablesPlanned: 2 });
    expect(groupValues()).toEqual([
      { _id: null, stageId: null, mode: 'swiss', gender: 'open', category: '-', entryType: 'byp', maxNumEntries: 12 },
    ]);

    form.info.controls.numTablesPlanned.setValue(9);
    expect([form.maxNumEntries(), group().getRawValue().maxNumEntries]).toEqual([50, 50]);
    group().controls.maxNumEntries.setValue(20);
    form.disciplinePart.controls.numDisciplines.setValue(2);
    expect(groupValues().map((each) => each.maxNumEntries)).toEqual([32, 32]);
    expect(group(1).getRawValue()).toMatchObject({ gender: 'open', category: '-', entryType: 'byp' });
    form.disciplinePart.controls.numDisciplines.setValue(1);
    expect(groupValues().map((each) => each.maxNumEntries)).toEqual([50]);
  });

  it('saves the generated names, the federation fields and the fixed Swiss rules, and reads them back', async () => {
    await challenger();
    group().patchValue({ gender: 'women', category: 'junior', entryType: 'single', maxNumEntries: 10 });
    form.disciplinePart.controls.numDisciplines.setValue(2);
    group(1).patchValue({ gender: 'mixed', category: 'senior' });
    await form.save();

    expect(storedDisciplines()).toMatchObject([
      {
        name: 'Damen Junioren Einzel',
        shortName: 'DJE',
        entryType: 'single',
        rules: 'normal',
        playerCategoryRestriction: ['women', 'junior'],
        requiredPlayerCategories: [],
        seriesFormat: 'orvl-challenger',
        preRegistrationLimit: 8,
      },
      { name: 'Senioren Mixed', shortName: 'SM', entryType: 'byp', requiredPlayerCategories: ['men', 'women'], preRegistrationLimit: 8 },
    ]);
    const [stage] = reader().stagesByDiscipline(storedDisciplines()[0]!._id);
    expect(stage).toMatchObject({ name: 'Preliminary Round', tournamentMode: 'swiss', options: challengerStageOptions('single') });
    expect(storedOptions()).toMatchObject({
      tvxAppEnabled: false,
      appCheckInAllowed: false,
      disableSingleDisciplineCheckInMode: true,
      multiDisciplineTournament: true,
      matchAnnouncement: 'manual',
      activeMatchSize: 'normal',
    });

    form.init();
    expect(groupValues()).toEqual([
      { _id: storedDisciplines()[0]!._id, stageId: stage!._id, mode: 'swiss', gender: 'women', category: 'junior', entryType: 'single', maxNumEntries: 8 },
      expect.objectContaining({ gender: 'mixed', category: 'senior', entryType: 'byp', maxNumEntries: 8 }),
    ]);
  });

  it('keeps the announcement and match size chosen after planning when the information is saved again', async () => {
    await challenger();
    await form.save();
    await manager().prepareForCheckIn(2);
    await manager().updateTournamentSettings({ matchAnnouncement: 'automatic', activeMatchSize: 'tiny' });
    form.init();
    form.info.controls.name.setValue('Renamed Cup');
    await form.save();
    expect(reader().tournamentById(tournaments.tournamentId).name).toBe('Renamed Cup');
    expect(storedOptions()).toMatchObject({ matchAnnouncement: 'automatic', activeMatchSize: 'tiny' });
  });

  it.each([
    { state: 'planned', entries: 0, locked: { courts: false, disciplines: false } },
    { state: 'check-in', entries: 0, locked: { courts: true, disciplines: false } },
    { state: 'check-in', entries: 2, locked: { courts: true, disciplines: true } },
  ])('locks in $state with $entries entries: $locked', async ({ state, entries, locked }) => {
    await challenger();
    group().controls.entryType.setValue('single');
    await form.save();
    if (state === 'check-in') await manager().prepareForCheckIn(2);
    if (entries > 0) await manager().addEntriesToDiscipline(players(entries), storedDisciplines()[0]!._id);
    form.init();
    expect({ courts: form.info.controls.numTablesPlanned.disabled, disciplines: form.disciplinePart.disabled }).toEqual(locked);
  });

  it('deletes a discipline whose group was removed, and reset brings back what the form was filled with', async () => {
    await challenger();
    form.disciplinePart.controls.numDisciplines.setValue(2);
    await form.save();
    expect(storedOptions().multiDisciplineTournament).toBe(true);
    form.init();
    form.disciplinePart.controls.numDisciplines.setValue(1);
    form.info.controls.name.setValue('Other Cup');
    form.reset();
    expect([form.info.getRawValue().name, form.disciplines.length]).toEqual(['Challenger Cup', 2]);

    form.disciplinePart.controls.numDisciplines.setValue(1);
    await form.save();
    expect(storedDisciplines().map((discipline) => discipline.name)).toEqual(['Offenes Doppel']);
    expect(storedOptions().multiDisciplineTournament).toBe(false);
  });

  it('refuses to save without a name or with one court, and writes nothing', async () => {
    await challenger('');
    await expect(form.save()).rejects.toThrow(INVALID_INFORMATION);
    form.info.controls.name.setValue('Cup');
    form.info.controls.numTablesPlanned.setValue(1);
    await expect(form.save()).rejects.toThrow(INVALID_INFORMATION);
    expect(storedDisciplines()).toEqual([]);
  });

  it('goes to check-in with the planned courts and the challenger options, untouched fields included, and opens the entries', async () => {
    await tournaments.newTournament({ wizzard: 'orvl-challenger' });
    await manager().updateTournament({ name: 'Challenger Cup', numTablesPlanned: 4 });
    form.init();
    await form.gotoCheckIn();
    const tournament = reader().tournamentById(tournaments.tournamentId);
    expect([tournament.state, reader().courtsByTournament(tournament._id).length]).toEqual(['check-in', 4]);
    expect(tournament.options).toMatchObject({ disableSingleDisciplineCheckInMode: true, appCheckInAllowed: false, matchAnnouncement: 'manual' });
    expect(TestBed.inject(Router).url).toBe(`/${tournaments.tournamentId}/entries/check-in`);
  });
});
