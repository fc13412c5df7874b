import { moveItemInArray } from '@angular/cdk/drag-drop';
import { FormArray, FormControl, FormGroup } from '@angular/forms';

import type { StandingsColumn, StandingsColumnInfo, StandingsConfig } from '../../../engine';

export type ColumnRowForm = FormGroup<{
  _id: FormControl<string>;
  visible: FormControl<boolean>;
  sort: FormControl<boolean>;
}>;

export type StandingsSettingsForm = FormGroup<{
  direction: FormControl<StandingsConfig['direction']>;
  hidePaused: FormControl<boolean>;
  hideRemoved: FormControl<boolean>;
  columns: FormArray<ColumnRowForm>;
}>;

function columnRow(column: StandingsColumn): ColumnRowForm {
  return new FormGroup({
    _id: new FormControl(column._id, { nonNullable: true }),
    visible: new FormControl(column.visible, { nonNullable: true }),
    sort: new FormControl(column.sort, { nonNullable: true }),
  });
}

export function standingsSettingsForm(): StandingsSettingsForm {
  return new FormGroup({
    direction: new FormControl<StandingsConfig['direction']>('rtl', { nonNullable: true }),
    hidePaused: new FormControl(false, { nonNullable: true }),
    hideRemoved: new FormControl(true, { nonNullable: true }),
    columns: new FormArray<ColumnRowForm>([]),
  });
}

/** Fills the form from a configuration whose columns the engine has already selected for the stage. */
export function fillStandingsSettings(
  form: StandingsSettingsForm,
  config: StandingsConfig,
  selected: readonly StandingsColumnInfo[],
): void {
  const columns = form.controls.columns;
  columns.clear({ emitEvent: false });
  for (const { _id, visible, sort } of selected) columns.push(columnRow({ _id, visible, sort }), { emitEvent: false });
  form.patchValue({ direction: config.direction, hidePaused: config.hidePaused, hideRemoved: config.hideRemoved });
}

/** The configuration the form holds: its rows in order, the direction and both hide flags. */
export function standingsConfigOf(form: StandingsSettingsForm): StandingsConfig {
  const value = form.getRawValue();
  return {
    columns: value.columns.map(({ _id, visible, sort }) => ({ _id, visible, sort })),
    direction: value.direction,
    hidePaused: value.hidePaused,
    hideRemoved: value.hideRemoved,
  };
}

/** The first column of the catalogue that no row holds yet, or nothing when every one is used. */
export function nextFreeColumn(
  form: StandingsSettingsForm,
  all: readonly StandingsColumnInfo[],
): StandingsColumnInfo | undefined {
  const used = new Set(form.controls.columns.controls.map((row) => row.controls._id.value));
  return all.find((column) => !used.has(column._id));
}

/** Appends a visible row of the column, with the sort choice the catalogue gives it. */
export function addColumnRow(form: StandingsSettingsForm, column: StandingsColumnInfo): void {
  form.controls.columns.push(columnRow({ _id: column._id, visible: true, sort: column.sort }));
}

/** Removes a row, but never the last one: a table keeps at least its main column. */
export function deleteColumnRow(form: StandingsSettingsForm, index: number): void {
  const columns = form.controls.columns;
  if (columns.length > 1) columns.removeAt(index);
}

/** Moves the row at `from` to `to`; the rows between shift by one. */
export function moveColumnRow(form: StandingsSettingsForm, from: number, to: number): void {
  const columns = form.controls.columns;
  const rows = [...columns.controls];
  moveItemInArray(rows, from, to);
  columns.clear({ emitEvent: false });
  for (const row of rows) columns.push(row, { emitEvent: false });
  columns.updateValueAndValidity();
}
