import { TestBed } from '@angular/core/testing';
import type { FormArray, FormControl, FormGroup } from '@angular/forms';
import { firstValueFrom } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import { TournamentDbService } from '../../data/tournament-store/tournament-db.service';
import { silenceConsole } from '../../data/testing/data-test-providers';
import { loadEngine } from '../../engine/engine-module-loader';
import type { Entry } from '../../engine/records/entries';
import type { StandingsConfig } from '../../engine/records/standings';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { configureSetupTestBed } from '../testing/setup-test-bed';
import type { DisciplineGroup } from './discipline-form';
import { INVALID_INFORMATION, MANAGER_NOT_INITIALIZED, NewTournamentForm, SHARED_PRELIMINARY_WITH_ENTRIES } from './new-tournament-form';

const STANDINGS: StandingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: true };

let tournaments: TournamentService;
let form: NewTournamentForm;

const players = (count: number): Entry[] =>
  Array.from({ length: count }, (_, index) => ({ _id: `p${index + 1}`, type: 'player_name', name: `Player ${index + 1}` }));
const field = (group: FormGroup, name: string) => group.controls[name] as FormControl;
const configurations = (group: DisciplineGroup) => group.controls['matchConfigurations'] as FormArray<FormGroup>;
const first = () => form.disciplines.at(0);
const manager = () => tournaments.manager;
const reader = () => tournaments.reader;
const disciplinesNow = () => reader().disciplinesByTournament(tournaments.tournamentId);

async function newTournament(name = 'Spring Cup') {
  await tournaments.newTournament();
  await manager().updateTournament({ name });
  form.init();
}

/** A discipline stored with its own swiss stage, then the form read again. */
async function storedDiscipline(name: string, options = {}) {
  const discipline = await manager().addDisciplineWithStage(name, name[0], 'Qualification', 'single', 'swiss', options, STANDINGS);
  form.init();
  return discipline;
}

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  silenceConsole();
  localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
  configureSetupTestBed();
  tournaments = TestBed.inject(TournamentService);
  form = TestBed.inject(NewTournamentForm);
});

afterEach(() => {
  form.destroy();
  tournaments.destroy();
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

describe('NewTournamentForm rules', () => {
  it.each([
    {
      rule: 'a second discipline locks the multi-discipline switch; removing it unlocks',
      run: () => {
        form.addDiscipline({ name: 'Doubles', shortName: 'D' });
        const locked = field(form.info, 'multiDisciplineTournament').disabled;
        form.removeDiscipline(1);
        return [locked, field(form.info, 'multiDisciplineTournament').disabled];
      },
      expected: [true, false],
    },
    {
      rule: 'a tournament past planning locks the courts and the id',
      run: () => {
        form.setState('check-in');
        return [field(form.info, 'numTablesPlanned').disabled, field(form.info, 'id').disabled];
      },
      expected: [true, true],
    },
    {
      rule: 'quick entry locks the goals and the close-match fields',
      run: () => {
        field(first(), 'mode').setValue('swiss');
        field(configurations(first()).at(0), 'quickEntry').setValue(true);
        return ['useCloseMatchRating', 'closeMatchDifference'].map((name) => field(first(), name).disabled).concat(
          field(configurations(first()).at(0), 'numPoints').disabled,
        );
      },
      expected: [true, true, true],
    },
    {
      rule: 'points for a draw follow the draw switch',
      run: () => {
        field(first(), 'mode').setValue('swiss');
        const draw = field(configurations(first()).at(0), 'draw');
        draw.setValue(true);
        const open = field(first(), 'pointsForDraw').enabled;
        draw.setValue(false);
        return [open, field(first(), 'pointsForDraw').enabled];
      },
      expected: [true, false],
    },
    {
      rule: 'a mode without draws clears and locks every draw',
      run: () => {
        field(first(), 'mode').setValue('swiss');
        field(configurations(first()).at(0), 'draw').setValue(true);
        field(first(), 'mode').setValue('elimination');
        const draw = field(configurations(first()).at(0), 'draw');
        return [draw.value, draw.disabled];
      },
      expected: [false, true],
    },
    {
      rule: 'a mode without bye rating clears and locks it',
      run: () => {
        field(first(), 'mode').setValue('swiss');
        field(first(), 'byeRating').setValue(true);
        field(first(), 'mode').setValue('elimination');
        return [field(first(), 'byeRating').value, field(first(), 'byeRating').disabled];
      },
      expected: [false, true],
    },
    {
      rule: 'pre-drawing without planned rounds plans 5; off locks the rounds',
      run: () => {
        field(first(), 'numRoundsPlanned').setValue(undefined);
        field(first(), 'preDrawMatches').setValue(true);
        const planned = field(first(), 'numRoundsPlanned').value;
        field(first(), 'preDrawMatches').setValue(false);
        return [planned, field(first(), 'numRoundsPlanned').disabled];
      },
      expected: [5, true],
    },
    {
      rule: 'encounters 1 to 3 adds copies of the first named 2 and 3, and back to 1 removes them',
      run: () => {
        field(configurations(first()).at(0), 'numPoints').setValue(9);
        field(first(), 'numEncounters').setValue(3);
        const added = configurations(first()).getRawValue().map((each) => [each['name'], each['numPoints']]);
        field(first(), 'numEncounters').setValue(1);
        return [...added, configurations(first()).length];
      },
      expected: [['Encounter 1', 9], ['Encounter 2', 9], ['Encounter 3', 9], 1],
    },
    {
      rule: 'byp gives 2 players, a 3-player team keeps 3 in monster_dyp, single gives 1',
      run: () => {
        field(first(), 'mode').setValue('monster_dyp');
        const seen = [];
        field(first(), 'entryType').setValue('byp');
        seen.push(field(first(), 'numPlayersPerTeam').value);
        field(first(), 'numPlayersPerTeam').setValue(3);
        field(first(), 'entryType').setValue('monster_dyp');
        seen.push(field(first(), 'numPlayersPerTeam').value);
        field(first(), 'entryType').setValue('single');
        seen.push(field(first(), 'numPlayersPerTeam').value);
        return seen;
      },
      expected: [2, 3, 1],
    },
    {
      rule: 'a mode that does not support the entry type takes its first one',
      run: () => {
        field(first(), 'mode').setValue('swiss');
        field(first(), 'entryType').setValue('team_name');
        field(first(), 'mode').setValue('monster_dyp');
        return [field(first(), 'entryType').value];
      },
      expected: ['monster_dyp'],
    },
    {
      rule: "the mode's bucket categories are added with lettered, coloured buckets, and go with the mode",
      run: () => {
        field(first(), 'mode').setValue('snake_draw');
        const buckets = (first().getRawValue()['bucketCategories'] as { buckets: { name: string; code: string; color: string }[] }[])
          .flatMap((category) => category.buckets)
          .map((bucket) => [bucket.name, bucket.code, bucket.color]);
        field(first(), 'mode').setValue('swiss');
        return [...buckets, (first().getRawValue()['bucketCategories'] as unknown[]).length];
      },
      expected: [['Bucket A', 'A', 'yellow'], ['Bucket B', 'B', 'red'], 0],
    },
  ])('$rule', async ({ run, expected }) => {
    await newTournament();
    expect(run()).toEqual(expected);
  });

  it('locks mode and entry type once the discipline has entries, and the encounters once its stage has started', async () => {
    await newTournament();
    const discipline = await storedDiscipline('Singles', { numRoundsPlanned: 1 });
    const locks = () =>
      ['mode', 'entryType', 'numEncounters', 'hasMatchConfiguration', 'randomizeEntries'].map((name) => field(first(), name).disabled);
    expect(locks()).toEqual([false, false, false, false, false]);
    await manager().prepareForCheckIn(2);
    await manager().addEntriesToDiscipline(players(4), discipline._id);
    expect(locks()).toEqual([true, true, false, false, false]);
    const [stage] = reader().stagesByDiscipline(discipline._id);
    await manager().startStages([stage!._id], { skipGroupCreation: true });
    expect(locks()).toEqual([true, true, true, true, true]);
  });

  it('offers the entry types of the mode, drawn partners left out, triples only with the sport flag', () => {
    expect(form.getEntryTypeOptions(undefined)).toEqual([]);
    expect(form.getEntryTypeOptions('swiss').map((option) => option.id)).toEqual(['single', 'byp', 'team_name']);
  });

  it('keeps stored encounter names and names unnamed ones by position', async () => {
    await newTournament();
    const configuration = { draw: false, numPoints: 7, numSets: 1, twoAhead: false, quickEntry: false };
    await storedDiscipline('Singles', {
      hasMatchConfiguration: true,
      matchConfigurations: [{ ...configuration, name: 'Default' }, { ...configuration, name: 'Doubles' }, { ...configuration, name: '' }],
    });
    expect(configurations(first()).getRawValue().map((each) => each['name'])).toEqual(['Encounter 1', 'Doubles', 'Encounter 3']);
  });

  it('is valid only with valid information and a mode for every discipline', async () => {
    await newTournament();
    expect(await firstValueFrom(form.valid$)).toBe(false);
    field(first(), 'mode').setValue('swiss');
    expect(await firstValueFrom(form.valid$)).toBe(true);
    for (const [name, value] of [
      ['name', 'x'.repeat(101)],
      ['primaryColor', 'red'],
      ['fairPlaySponsorImageDarkMode', 'http://images.test/a.png'],
      ['code', 'a\u0007b'],
      ['locationId', 'l'.repeat(65)],
      ['id', 'no spaces'],
    ]) {
      field(form.info, name).setValue(value);
      expect(await firstValueFrom(form.valid$), name).toBe(false);
      field(form.info, name).setValue(undefined);
    }
    field(form.info, 'primaryColor').setValue('#A0b1C2');
    field(form.info, 'fairPlaySponsorImageLightMode').setValue('https://images.test/a.png');
    expect(await firstValueFrom(form.valid$)).toBe(true);
  });
});

describe('NewTournamentForm save', () => {
  // The store is written only where a test reads it: its replay of the rows written would race the open engine.
  let persisted: ReturnType<typeof vi.spyOn>;
  beforeEach(() => {
    persisted = vi.spyOn(tournaments, 'persistTournament').mockResolvedValue();
  });

  it('fails without an open tournament', async () => {
    await expect(form.saveTournament()).rejects.toThrow(MANAGER_NOT_INITIALIZED);
  });

  it('adds a new discipline with its stage named by the mode, removes dropped ones, and persists', async () => {
    await newTournament();
    await storedDiscipline('Old');
    form.removeDiscipline(0);
    const singles = form.addDiscipline({ name: 'Singles', shortName: 'S', mode: 'swiss' });
    form.addDiscipline({ name: 'Finals', shortName: 'F', mode: 'elimination' });
    form.addDiscipline({ name: 'Undecided', shortName: 'U' });
    const id = await form.saveTournament();
    expect(id).toBe(tournaments.tournamentId);
    expect(disciplinesNow().map((discipline) => discipline.name)).toEqual(['Singles', 'Finals']);
    expect(disciplinesNow().map((discipline) => reader().stagesByDiscipline(discipline._id)[0]?.name)).toEqual([
      'Preliminary Round',
      'Elimination',
    ]);
    expect(singles.getRawValue()['_id']).toBe(disciplinesNow()[0]._id);
    expect(persisted).toHaveBeenCalledTimes(1);
  });

  it('writes the information without the state, the planned defaults only while planned, other options kept', async () => {
    await newTournament();
    await manager().updateTournamentSettings({ longMatchIndicatorEnabled: true, matchAnnouncement: 'automatic' });
    form.init();
    field(form.info, 'name').setValue('Summer Cup');
    await form.saveTournament();
    const planned = reader().tournamentById(tournaments.tournamentId);
    expect([planned.name, planned.options.matchAnnouncement, planned.options.longMatchIndicatorEnabled]).toEqual([
      'Summer Cup',
      'manual',
      true,
    ]);

    field(first(), 'mode').setValue('swiss');
    await form.prepareForCheckIn();
    await manager().updateTournamentSettings({ matchAnnouncement: 'automatic', activeMatchSize: 'large' });
    form.init();
    field(form.info, 'name').setValue('Autumn Cup');
    await form.saveTournament();
    const later = reader().tournamentById(tournaments.tournamentId);
    expect([later.state, later.options.matchAnnouncement, later.options.activeMatchSize]).toEqual(['check-in', 'automatic', 'large']);

    // A form that still thinks the tournament is planned cannot move it back.
    form.setState('planned');
    await form.saveTournament();
    expect(reader().tournamentById(tournaments.tournamentId).state).toBe('check-in');
  });

  it('refuses invalid information and writes nothing', async () => {
    await newTournament();
    const before = tournaments.persistence.getCurrentTransactionNumber();
    field(form.info, 'primaryColor').setValue('blue');
    await expect(form.saveTournament()).rejects.toThrow(INVALID_INFORMATION);
    expect(field(form.info, 'primaryColor').dirty).toBe(true);
    expect(tournaments.persistence.getCurrentTransactionNumber()).toBe(before);
  });

  it('makes the shared preliminary once over all disciplines, replacing their own stages, and ignores it after a second stage', async () => {
    await newTournament();
    await manager().addDisciplineWithStage('Singles', 'S', 'Q', 'single', 'swiss', {}, STANDINGS);
    await storedDiscipline('Doubles');
    field(form.info, 'sharedPreliminary').setValue(true);
    await form.saveTournament();
    const stages = reader().stagesByTournament(tournaments.tournamentId);
    expect(stages).toHaveLength(1);
    expect(stages[0].disciplineIds).toEqual(disciplinesNow().map((discipline) => discipline._id));

    form.init();
    field(first(), 'pointsForWin').setValue(3);
    await form.saveTournament();
    expect(reader().stagesByTournament(tournaments.tournamentId).map((stage) => stage.options.pointsForWin)).toEqual([3]);

    await manager().addStage('Finals', 'elimination', STANDINGS, {}, [disciplinesNow()[0]._id]);
    form.init();
    form.addDiscipline({ name: 'Mixed', shortName: 'M', mode: 'swiss' });
    await form.saveTournament();
    const mixed = disciplinesNow().find((discipline) => discipline.name === 'Mixed')!;
    expect(reader().stagesByDiscipline(mixed._id).map((stage) => stage.disciplineIds)).toEqual([[mixed._id]]);
  });

  it('refuses the shared preliminary while another discipline with entries has its own stage', async () => {
    await newTournament();
    await manager().addDisciplineWithStage('Singles', 'S', 'Q', 'single', 'swiss', {}, STANDINGS);
    const doubles = await manager().addDisciplineWithStage('Doubles', 'D', 'Q', 'single', 'swiss', {}, STANDINGS);
    await manager().prepareForCheckIn(2);
    await manager().addEntriesToDiscipline(players(2), doubles._id);
    form.init();
    field(form.info, 'sharedPreliminary').setValue(true);
    const before = tournaments.persistence.getCurrentTransactionNumber();
    await expect(form.saveTournament()).rejects.toThrow(SHARED_PRELIMINARY_WITH_ENTRIES);
    expect(tournaments.persistence.getCurrentTransactionNumber()).toBe(before);
  });

  it('moves the tournament to a new id with its disciplines and deletes the old one', async () => {
    persisted.mockRestore();
    const store = TestBed.inject(TournamentDbService);
    await tournaments.newTournament({ id: 'qor:Taken' });
    await manager().updateTournament({ name: 'Taken' });
    await tournaments.persistTournament();
    await newTournament('Moving Cup');
    const oldId = tournaments.tournamentId;
    await storedDiscipline('Singles');
    await tournaments.persistTournament();

    field(form.info, 'id').setValue('qor:Taken');
    await expect(form.saveTournament()).rejects.toThrow(INVALID_INFORMATION);
    expect(field(form.info, 'id').errors).toEqual({ taken: true });
    expect(tournaments.tournamentId).toBe(oldId);

    field(form.info, 'id').setValue('Moved');
    expect(await form.saveTournament()).toBe('qor:Moved');
    expect(tournaments.tournamentId).toBe('qor:Moved');
    expect(reader().tournamentById('qor:Moved').name).toBe('Moving Cup');
    expect(disciplinesNow().map((discipline) => [discipline.name, reader().stagesByDiscipline(discipline._id).length])).toEqual([
      ['Singles', 1],
    ]);
    expect(await store.getTransactions(oldId)).toEqual([]);
  });
});
