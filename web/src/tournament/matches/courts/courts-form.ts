import type { CourtId, DisciplineId, GroupId, TournamentId } from '../../../engine/records/ids';
import type { Court, CourtAssignment } from '../../../engine/records/venue';
import { distributeCourts } from './distribute-courts';

/** A running discipline as the courts page offers it, with the groups of its latest stage. */
export interface CourtsDiscipline {
  _id: DisciplineId;
  shortName: string;
  groups: { _id: GroupId; order: number }[];
}

/** What the form is built from: the stored venue of one tournament. */
export interface CourtsData {
  tournamentId: TournamentId;
  courts: Court[];
  assignments: Record<CourtId, CourtAssignment>;
  disciplines: CourtsDiscipline[];
  multiDiscipline: boolean;
}

export interface CourtBox {
  _id: string;
  checked: boolean;
}

export interface CourtDisciplineBoxes extends CourtBox {
  groups: CourtBox[];
}

export interface CourtRow {
  _id: CourtId;
  tournamentId: TournamentId;
  active: boolean;
  number: number;
  name: string;
  disciplines: CourtDisciplineBoxes[];
  /** The assignment differs from the stored one (or there is none). */
  changed: boolean;
  /** The court itself (number, name) is not stored like this. */
  courtChanged: boolean;
}

/** A check-box column: a discipline's box, or one group's box of it. */
export interface CourtColumn {
  discipline: number;
  group: number | null;
}

/** What a save writes, in its order. */
export interface CourtsSavePlan {
  courts: Court[];
  assignments: CourtAssignment[];
  removed: CourtId[];
}

function setDiscipline(box: CourtDisciplineBoxes, checked: boolean): void {
  box.checked = checked;
  for (const group of box.groups) group.checked = checked;
}

/** The courts page's editable copy of the venue; nothing is stored until the page saves its plan. */
export class CourtsForm {
  readonly rows: CourtRow[] = [];
  /** Some discipline has more than one group, so group columns mean something. */
  readonly hasGroups: boolean;
  showGroups = false;
  private showGroupsChanged = false;
  private edited = false;

  constructor(
    private readonly data: CourtsData,
    private readonly newId: () => string,
  ) {
    this.hasGroups = data.disciplines.some((discipline) => discipline.groups.length > 1);
    if (this.hasGroups) this.showGroups = this.specificGroupsSelected();
    for (const court of data.courts) {
      const assignment = data.assignments[court._id];
      this.insert({
        _id: court._id,
        tournamentId: assignment?.tournamentId ?? data.tournamentId,
        active: assignment ? assignment.active : true,
        number: court.number,
        name: court.name,
        disciplines: data.disciplines.map((discipline) => ({
          _id: discipline._id,
          checked: assignment ? assignment.disciplineIds.includes(discipline._id) : true,
          groups: discipline.groups.map((group) => ({
            _id: group._id,
            checked: assignment ? assignment.groupIds.includes(group._id) : true,
          })),
        })),
        changed: !assignment,
        courtChanged: false,
      });
    }
  }

  get disciplines(): readonly CourtsDiscipline[] {
    return this.data.disciplines;
  }

  get multiDiscipline(): boolean {
    return this.data.multiDiscipline;
  }

  get isDirty(): boolean {
    return this.edited;
  }

  /** A discipline shows one box per group only with group columns on and more than one group. */
  showsGroupsOf(discipline: number): boolean {
    return this.showGroups && this.data.disciplines[discipline].groups.length > 1;
  }

  /** The check-box columns of every row, in order. */
  columns(): CourtColumn[] {
    if (!this.showGroups && !this.multiDiscipline) return [];
    return this.data.disciplines.flatMap<CourtColumn>((discipline, index) =>
      this.showsGroupsOf(index)
        ? discipline.groups.map((_, group) => ({ discipline: index, group }))
        : [{ discipline: index, group: null }],
    );
  }

  nextFreeNumber(): number {
    let counter = 0;
    for (const row of this.rows) {
      if (row.number !== counter + 1) return counter + 1;
      counter++;
    }
    return counter + 1;
  }

  addCourts(count: number): void {
    for (let index = 0; index < count; index++) {
      const number = this.nextFreeNumber();
      this.insert({
        _id: this.newId(),
        tournamentId: this.data.tournamentId,
        active: true,
        number,
        name: String(number),
        disciplines: this.data.disciplines.map((discipline) => ({
          _id: discipline._id,
          checked: true,
          groups: discipline.groups.map((group) => ({ _id: group._id, checked: true })),
        })),
        changed: true,
        courtChanged: true,
      });
    }
    this.edited = true;
  }

  removeCourt(row: CourtRow): void {
    const index = this.rows.indexOf(row);
    if (index < 0) return;
    this.rows.splice(index, 1);
    this.edited = true;
  }

  setActive(row: CourtRow, active: boolean): void {
    row.active = active;
    this.touch(row);
  }

  setAllActive(active: boolean): void {
    for (const row of this.rows) this.setActive(row, active);
  }

  setShowGroups(show: boolean): void {
    if (show === this.showGroups) return;
    this.showGroups = show;
    this.showGroupsChanged = !this.showGroupsChanged;
    this.edited = true;
  }

  /** A box of a row: the discipline's when `group` is null, else that group's (the discipline follows its groups). */
  isChecked(row: CourtRow, column: CourtColumn): boolean {
    const box = row.disciplines[column.discipline];
    return column.group === null ? box.checked : box.groups[column.group].checked;
  }

  setChecked(row: CourtRow, column: CourtColumn, checked: boolean): void {
    const box = row.disciplines[column.discipline];
    if (column.group === null) {
      setDiscipline(box, checked);
    } else {
      box.groups[column.group].checked = checked;
      box.checked = box.groups.some((group) => group.checked);
    }
    this.touch(row);
  }

  isRowChecked(row: CourtRow): boolean {
    return row.disciplines.every(
      (box, index) => box.checked && (!this.showsGroupsOf(index) || box.groups.every((group) => group.checked)),
    );
  }

  toggleRow(row: CourtRow): void {
    const checked = !this.isRowChecked(row);
    for (const box of row.disciplines) setDiscipline(box, checked);
    this.touch(row);
  }

  toggleColumn(column: CourtColumn): void {
    const all = this.rows.every((row) => this.isChecked(row, column));
    for (const row of this.rows) {
      if (this.isChecked(row, column) === all) this.setChecked(row, column, !all);
    }
  }

  toggleAll(): void {
    this.setAll(!this.rows.every((row) => this.isRowChecked(row)));
  }

  setAll(checked: boolean): void {
    for (const row of this.rows) {
      for (const box of row.disciplines) setDiscipline(box, checked);
      this.touch(row);
    }
  }

  /** Clears every box, then checks the even blocks of columns per active court. */
  distribute(): void {
    this.setAll(false);
    const active = this.rows.filter((row) => row.active);
    const columns = this.distributionColumns();
    for (const pair of distributeCourts(active.length, columns.length)) {
      const row = active[pair.court];
      const column = columns[pair.column];
      const box = row.disciplines[column.discipline];
      box.checked = true;
      if (column.group !== null) box.groups[column.group].checked = true;
    }
  }

  plan(): CourtsSavePlan {
    const ids = new Set<string>(this.rows.map((row) => row._id));
    return {
      courts: this.rows.filter((row) => row.courtChanged).map(({ _id, number, name }) => ({ _id, number, name })),
      assignments: this.rows.filter((row) => row.changed || this.showGroupsChanged).map((row) => this.assignment(row)),
      removed: this.data.courts.filter((court) => !ids.has(court._id)).map((court) => court._id),
    };
  }

  private assignment(row: CourtRow): CourtAssignment {
    const disciplineIds: DisciplineId[] = [];
    const groupIds: GroupId[] = [];
    row.disciplines.forEach((box, index) => {
      if (this.showsGroupsOf(index)) {
        const checked = box.groups.filter((group) => group.checked).map((group) => group._id);
        if (checked.length === 0) return;
        disciplineIds.push(box._id);
        groupIds.push(...checked);
      } else if (box.checked) {
        disciplineIds.push(box._id);
        groupIds.push(...box.groups.map((group) => group._id));
      }
    });
    return {
      _id: `${row._id}_${this.data.tournamentId}`,
      courtId: row._id,
      tournamentId: row.tournamentId,
      active: row.active,
      disciplineIds,
      groupIds,
    };
  }

  // With group columns one column per group (one for a discipline without groups), else one per discipline.
  private distributionColumns(): CourtColumn[] {
    return this.data.disciplines.flatMap<CourtColumn>((discipline, index) =>
      this.showGroups && discipline.groups.length > 0
        ? discipline.groups.map((_, group) => ({ discipline: index, group }))
        : [{ discipline: index, group: null }],
    );
  }

  // A court carries only part of a discipline's groups.
  private specificGroupsSelected(): boolean {
    return Object.values(this.data.assignments).some((assignment) =>
      this.data.disciplines.some(
        (discipline) =>
          assignment.disciplineIds.includes(discipline._id) &&
          !discipline.groups.every((group) => assignment.groupIds.includes(group._id)),
      ),
    );
  }

  private insert(row: CourtRow): void {
    this.rows.splice(row.number - 1, 0, row);
  }

  private touch(row: CourtRow): void {
    row.changed = true;
    this.edited = true;
  }
}
