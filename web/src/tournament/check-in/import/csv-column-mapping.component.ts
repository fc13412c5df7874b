import { ChangeDetectionStrategy, Component, computed, inject, input, linkedSignal, output } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslateService } from '@ngx-translate/core';

import { MarkdownComponent } from '../../../ui-kit/content/markdown.component';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { type SelectOption, SelectComponent } from '../../../ui-kit/forms/select.component';
import type { ColumnMapping, ParsedCsvTable } from './import-rows';
import { changeColumn, mappingOptions, mappingValue } from './mapping-values';

const PREVIEW_ROWS = 10;

/** Which column of an import file holds what: one select per column above a preview of the first rows. */
@Component({
  selector: 'app-csv-column-mapping',
  imports: [CheckboxComponent, FormsModule, MarkdownComponent, SelectComponent],
  template: `
    <qor-markdown class="explanation" text="CHECK_IN-IMPORT_DIALOG-MAPPING_EXPLANATION" />
    <qor-checkbox
      class="header-checkbox"
      label="CHECK_IN-IMPORT_DIALOG-MAPPING_HEADER_CHECKBOX"
      [ngModel]="hasHeader()"
      (ngModelChange)="hasHeaderChange.emit($event)"
    />
    <div class="table">
      <table>
        <thead>
          <tr>
            @for (value of values(); track $index; let column = $index) {
              <th [attr.data-column]="column">
                @if (hasHeader()) {
                  <div class="header-text">{{ table().rows[0][column] }}</div>
                }
                <qor-select class="column" [options]="options()" [ngModel]="value" (ngModelChange)="choose(column, $event)" />
              </th>
            }
          </tr>
        </thead>
        <tbody>
          @for (row of preview(); track $index) {
            <tr>
              @for (cell of row; track $index) {
                <td>{{ cell }}</td>
              }
            </tr>
          }
        </tbody>
      </table>
    </div>
  `,
  styles: `
    :host { display: flex; flex-direction: column; gap: 12px; min-width: 0; }
    .table { overflow-x: auto; }
    table { border-collapse: collapse; }
    th { vertical-align: bottom; text-align: left; padding: 4px; min-width: 140px; }
    .header-text { font-weight: 600; padding-bottom: 4px; }
    td { padding: 4px 8px; white-space: nowrap; }
    tbody tr:nth-child(odd) { background: var(--qor-color-surface-variant, rgba(127, 127, 127, 0.08)); }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CsvColumnMappingComponent {
  private readonly translate = inject(TranslateService);
  readonly table = input.required<ParsedCsvTable>();
  readonly mapping = input.required<readonly ColumnMapping[]>();
  readonly hasHeader = input.required<boolean>();
  readonly numPlayersPerTeam = input(2);
  readonly mappingChange = output<ColumnMapping[]>();
  readonly hasHeaderChange = output<boolean>();

  private readonly columnCount = computed(() => this.table().rows[0]?.length ?? 0);
  private readonly columns = computed(() => {
    const count = this.columnCount();
    return Array.from({ length: count }, (_, column) => this.mapping()[column] ?? { field: 'ignore', playerIndex: 0 });
  });
  protected readonly values = linkedSignal(() => this.columns().map(mappingValue));
  protected readonly options = computed<SelectOption<string>[]>(() =>
    mappingOptions(this.columns(), this.numPlayersPerTeam()).map(({ value, field, player }) => ({
      value,
      label:
        player === undefined
          ? `CHECK_IN-IMPORT_DIALOG-FIELD-${field}`
          : `${this.translate.instant('CHECK_IN-IMPORT_DIALOG-FIELD_PLAYER', { n: player })}: ${this.translate.instant(`CHECK_IN-IMPORT_DIALOG-FIELD-${field}`)}`,
    })),
  );
  protected readonly preview = computed(() => this.table().rows.slice(this.hasHeader() ? 1 : 0).slice(0, PREVIEW_ROWS));

  protected choose(column: number, value: string): void {
    const changed = changeColumn(this.columns(), column, value);
    this.values.set(changed.map(mappingValue));
    this.mappingChange.emit(changed);
  }
}
