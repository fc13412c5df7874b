import type { CourtAssignment } from '../../../engine/records/venue';
import { CourtsForm, type CourtsData, type CourtsDiscipline } from './courts-form';
import { distributeCourts } from './distribute-courts';

const courts = (...numbers: number[]) => numbers.map((number) => ({ _id: `c${number}`, number, name: String(number) }));
const discipline = (id: string, groups = 0): CourtsDiscipline => ({
  _id: id,
  shortName: id.toUpperCase(),
  groups: Array.from({ length: groups }, (_, order) => ({ _id: `${id}g${order}`, order })),
});
const stored = (courtId: string, disciplineIds: string[], groupIds: string[] = [], active = true): CourtAssignment => ({
  _id: `${courtId}_t`,
  courtId,
  tournamentId: 't',
  active,
  disciplineIds,
  groupIds,
});

function form(data: Partial<CourtsData> = {}): CourtsForm {
  let next = 0;
  return new CourtsForm(
    { tournamentId: 't', courts: courts(1, 2, 3), assignments: {}, disciplines: [discipline('d')], multiDiscipline: false, ...data },
    () => `new${++next}`,
  );
}

// Which boxes of which rows are checked: per row the checked discipline ids, or group ids for grouped disciplines.
const checkedPerRow = (courtsForm: CourtsForm) =>
  courtsForm.rows.map((row) =>
    row.disciplines.flatMap((box, index) =>
      courtsForm.showsGroupsOf(index) || (courtsForm.showGroups && box.groups.length > 0)
        ? box.groups.filter((group) => group.checked).map((group) => group._id)
        : box.checked
          ? [box._id]
          : [],
    ),
  );

describe('distributeCourts', () => {
  const blocks = (n: number, m: number) => {
    const pairs = distributeCourts(n, m);
    return Array.from({ length: Math.min(n, m) }, (_, block) =>
      pairs.filter((pair) => (m < n ? pair.column : pair.court) === block).map((pair) => (m < n ? pair.court : pair.column)),
    );
  };

  it.each([
    { n: 3, m: 7, expected: [[0, 1, 2], [3, 4], [5, 6]] },
    { n: 7, m: 3, expected: [[0, 1, 2], [3, 4], [5, 6]] },
    { n: 3, m: 2, expected: [[0], [1, 2]] },
    { n: 2, m: 2, expected: [[0], [1]] },
    { n: 0, m: 3, expected: [] },
  ])('$n courts and $m columns give the blocks $expected', ({ n, m, expected }) => {
    expect(blocks(n, m)).toEqual(expected);
  });
});

interface PlanCase {
  name: string;
  data: Partial<CourtsData>;
  act: (courtsForm: CourtsForm) => void;
  assignments: CourtAssignment[];
}

describe('CourtsForm', () => {
  it.each<{ name: string; data: Partial<CourtsData>; expected: string[][] }>([
    {
      name: '3 active courts and 7 group columns: 1-3, 4-5, 6-7',
      data: { disciplines: [discipline('d', 7)], assignments: { c1: stored('c1', ['d'], ['dg0']) } },
      expected: [['dg0', 'dg1', 'dg2'], ['dg3', 'dg4'], ['dg5', 'dg6']],
    },
    {
      name: '7 courts and 3 columns: courts 1-3, 4-5, 6-7',
      data: { courts: courts(1, 2, 3, 4, 5, 6, 7), disciplines: [discipline('a'), discipline('b'), discipline('c')], multiDiscipline: true },
      expected: [['a'], ['a'], ['a'], ['b'], ['b'], ['c'], ['c']],
    },
    {
      name: '3 courts and 2 disciplines: D1 on court 1, D2 on courts 2-3',
      data: { disciplines: [discipline('d1'), discipline('d2')], multiDiscipline: true },
      expected: [['d1'], ['d2'], ['d2']],
    },
    {
      name: 'no active court clears every box',
      data: { disciplines: [discipline('d1'), discipline('d2')], assignments: Object.fromEntries(['c1', 'c2', 'c3'].map((id) => [id, stored(id, ['d1', 'd2'], [], false)])) },
      expected: [[], [], []],
    },
  ])('distributes: $name', ({ data, expected }) => {
    const courtsForm = form(data);
    courtsForm.distribute();
    expect(checkedPerRow(courtsForm)).toEqual(expected);
    expect(courtsForm.isDirty).toBe(true);
  });

  it('opens with group columns when a court carries only part of a discipline\'s groups', () => {
    expect(form({ disciplines: [discipline('d', 2)], assignments: { c1: stored('c1', ['d'], ['dg0']) } }).showGroups).toBe(true);
    expect(form({ disciplines: [discipline('d', 2)], assignments: { c1: stored('c1', ['d'], ['dg0', 'dg1']) } }).showGroups).toBe(false);
  });

  it('gives new courts the first free number, inserted in number order', () => {
    const courtsForm = form({ courts: courts(1, 2, 4) });
    expect(courtsForm.nextFreeNumber()).toBe(3);
    courtsForm.addCourts(2);
    expect(courtsForm.rows.map((row) => [row.number, row.name])).toEqual([[1, '1'], [2, '2'], [3, '3'], [4, '4'], [5, '5']]);
    expect(courtsForm.rows[2]).toMatchObject({ _id: 'new1', active: true, changed: true, courtChanged: true });
  });

  describe('toggles', () => {
    const grouped = () =>
      form({ disciplines: [discipline('a', 2), discipline('b')], multiDiscipline: true, assignments: { c1: stored('c1', ['a', 'b'], ['ag0']), c2: stored('c2', ['a', 'b'], ['ag0', 'ag1']), c3: stored('c3', ['b']) } });

    it.each([
      { name: 'a row not fully checked gets every box', act: (f: CourtsForm) => f.toggleRow(f.rows[0]), expected: [['ag0', 'ag1', 'b'], ['ag0', 'ag1', 'b'], ['b']] },
      { name: 'a full row loses every box', act: (f: CourtsForm) => f.toggleRow(f.rows[1]), expected: [['ag0', 'b'], [], ['b']] },
      { name: 'a column not checked everywhere gets checked everywhere', act: (f: CourtsForm) => f.toggleColumn({ discipline: 0, group: 0 }), expected: [['ag0', 'b'], ['ag0', 'ag1', 'b'], ['ag0', 'b']] },
      { name: 'a column checked everywhere is cleared', act: (f: CourtsForm) => f.toggleColumn({ discipline: 1, group: null }), expected: [['ag0'], ['ag0', 'ag1'], []] },
      { name: 'select all with a row not full checks everything', act: (f: CourtsForm) => f.toggleAll(), expected: [['ag0', 'ag1', 'b'], ['ag0', 'ag1', 'b'], ['ag0', 'ag1', 'b']] },
    ])('$name', ({ act, expected }) => {
      const courtsForm = grouped();
      act(courtsForm);
      expect(checkedPerRow(courtsForm)).toEqual(expected);
    });
  });

  describe('the save plan', () => {
    it.each<PlanCase>([
      {
        name: 'an unchanged row saves nothing',
        data: { assignments: Object.fromEntries(['c1', 'c2', 'c3'].map((id) => [id, stored(id, ['d'])])) },
        act: () => undefined,
        assignments: [],
      },
      {
        name: 'a single discipline without groups still carries its discipline',
        data: { courts: courts(1), assignments: {} },
        act: () => undefined,
        assignments: [stored('c1', ['d'])],
      },
      {
        name: 'with group columns only checked groups are saved, a discipline without any is skipped',
        data: { courts: courts(1, 2), disciplines: [discipline('a', 2), discipline('b', 2)], assignments: { c1: stored('c1', ['a', 'b'], ['ag0', 'bg0', 'bg1']), c2: stored('c2', ['a', 'b'], ['ag0', 'ag1', 'bg0', 'bg1']) } },
        act: (f: CourtsForm) => f.setChecked(f.rows[0], { discipline: 0, group: 0 }, false),
        assignments: [stored('c1', ['b'], ['bg0', 'bg1'])],
      },
      {
        name: 'switching group columns off saves every row with all groups of its checked disciplines',
        data: { courts: courts(1, 2), disciplines: [discipline('a', 2)], assignments: { c1: stored('c1', ['a'], ['ag0']), c2: stored('c2', ['a'], ['ag1'], false) } },
        act: (f: CourtsForm) => f.setShowGroups(false),
        assignments: [stored('c1', ['a'], ['ag0', 'ag1']), stored('c2', ['a'], ['ag0', 'ag1'], false)],
      },
    ])('$name', ({ data, act, assignments }) => {
      const courtsForm = form(data);
      act(courtsForm);
      expect(courtsForm.plan().assignments).toEqual(assignments);
    });

    it('saves new courts, and removes deleted stored ones while the others keep their numbers', () => {
      const courtsForm = form();
      courtsForm.removeCourt(courtsForm.rows[1]);
      courtsForm.addCourts(1);
      const plan = courtsForm.plan();
      expect(plan.courts).toEqual([{ _id: 'new1', number: 2, name: '2' }]);
      expect(plan.removed).toEqual(['c2']);
      expect(courtsForm.rows.map((row) => row.number)).toEqual([1, 2, 3]);
    });
  });
});
