import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { map, startWith } from 'rxjs';

import type { ModeConfig } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { FloatingSideMenuComponent, type FloatingSideMenuSection } from '../../ui-kit/layout/floating-side-menu.component';
import type { DisciplineGroup } from './discipline-form';
import { DisciplineOptionsComponent } from './discipline-options.component';
import { ModeSelectorComponent } from './mode-selector.component';
import { NewTournamentForm } from './new-tournament-form';

/** The disciplines and their modes: a side menu of disciplines, then the mode selector or the chosen mode's options. */
@Component({
  selector: 'app-discipline-settings',
  imports: [DisciplineOptionsComponent, FloatingSideMenuComponent, ModeSelectorComponent, TranslatePipe],
  template: `
    <div class="discipline-settings">
      @if (multiDiscipline() && selected()) {
        <qor-floating-side-menu
          class="discipline-menu"
          newButtonLabel="TOURNAMENT_SETUP-SIDE_MENU-ADD_DISCIPLINE"
          newButtonIcon="add"
          [sections]="menu()"
          [selectedItemId]="String(selectedIndex())"
          (selectedItemIdChange)="select(Number($event))"
          (newClicked)="addDiscipline()"
        />
      }
      @if (selected(); as group) {
        <div class="discipline">
          @if (!current().mode) {
            <h2 class="mode-selector-headline">
              @if (form.disciplines.length > 1) {
                {{ 'TOURNAMENT_SETUP-FORM_HEADLINE-MODE_SELECTOR_MULTI' | translate: { name: current().name } }}
              } @else {
                {{ 'TOURNAMENT_SETUP-FORM_HEADLINE-MODE_SELECTOR_SINGLE' | translate }}
              }
            </h2>
            <app-mode-selector (modeSelected)="chooseMode($event)" />
          } @else {
            <app-discipline-options
              [form]="group"
              [entryTypeOptions]="entryTypeOptions()"
              [multiDiscipline]="multiDiscipline()"
              [removeEnabled]="form.disciplines.length > 1"
              [supportsPreDrawMatches]="capabilities()?.supportsPreDraw === true && capabilities()?.userDefinedPreDraw === true"
              [supportsPairingStyle]="capabilities()?.supportsPairingStyle === true"
              [supportsByeRating]="capabilities()?.supportsByeRating === true"
              [supportsRandomizeEntries]="capabilities()?.supportsRandomizeEntries === true"
              [supportsTriples]="sportMode()?.supportsTriples === true"
              [supportsPreventByes]="sportMode()?.supportsPreventByes === true"
              [preRegistrationEnabled]="preRegistration()"
              [extraThirdPlaceMatch]="capabilities()?.extraThirdPlaceMatch === true"
              (removeClicked)="removeDiscipline()"
              (changeModeClicked)="changeMode()"
            />
          }
        </div>
      }
    </div>
  `,
  styles: `
    .discipline-settings {
      display: flex;
      gap: 24px;
      padding: 24px;
    }

    .discipline {
      flex: 1;
      min-width: 0;
    }

    .discipline-menu {
      position: sticky;
      top: 24px;
      align-self: flex-start;
      width: 240px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineSettingsComponent {
  protected readonly form = inject(NewTournamentForm);
  private readonly config = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  protected readonly String = String;
  protected readonly Number = Number;

  private readonly revision = toSignal(
    this.form.disciplines.events.pipe(
      startWith(undefined),
      map(() => ({})),
    ),
  );
  protected readonly selectedIndex = signal(0);
  protected readonly selected = computed<DisciplineGroup | undefined>(() => {
    this.revision();
    return this.form.disciplines.at(this.selectedIndex());
  });
  protected readonly current = computed(() => {
    this.revision();
    return (this.selected()?.getRawValue() ?? {}) as { mode?: string; name?: string };
  });
  protected readonly multiDiscipline = toSignal(
    this.form.info.controls['multiDisciplineTournament'].valueChanges.pipe(
      startWith(undefined),
      map(() => this.form.info.controls['multiDisciplineTournament'].getRawValue() === true),
    ),
    { initialValue: false },
  );
  protected readonly preRegistration = toSignal(
    this.form.info.controls['preRegistration'].valueChanges.pipe(
      startWith(undefined),
      map(() => this.form.info.controls['preRegistration'].getRawValue() === true),
    ),
    { initialValue: false },
  );
  protected readonly capabilities = computed(() => {
    const mode = this.current().mode;
    return mode ? this.form.capabilities(mode) : undefined;
  });
  protected readonly sportMode = computed(() => {
    const mode = this.current().mode;
    return mode ? this.config.getModeConfig(mode) : undefined;
  });
  protected readonly entryTypeOptions = computed(() => this.form.getEntryTypeOptions(this.current().mode));
  protected readonly menu = computed<FloatingSideMenuSection[]>(() => {
    this.revision();
    return [
      {
        name: 'TOURNAMENT_SETUP-SIDE_MENU_SECTION-DISCIPLINES',
        items: this.form.disciplines.controls.map((group, index) => ({
          id: String(index),
          name: group.valueChanges.pipe(
            startWith(undefined),
            map(() => menuName(group.getRawValue() as { name?: string; shortName?: string })),
          ),
        })),
      },
    ];
  });

  protected select(index: number): void {
    if (index >= 0 && index < this.form.disciplines.length) this.selectedIndex.set(index);
  }

  /** From the second on, a new discipline takes the last one's options and entry type, not its mode. */
  protected addDiscipline(): void {
    const num = this.form.disciplines.length + 1;
    const last = this.form.disciplines.at(this.form.disciplines.length - 1);
    const translate = this.translate;
    this.form.addDiscipline({
      name: translate.instant('TOURNAMENT_SETUP-DEFAULT_DISCIPLINE_NAME', { num }),
      shortName: translate.instant('TOURNAMENT_SETUP-DEFAULT_DISCIPLINE_SHORT_NAME', { num }),
      ...(last ? { options: this.form.convertToStageOptions(last), entryType: last.getRawValue()['entryType'] } : {}),
    });
    this.selectedIndex.set(this.form.disciplines.length - 1);
  }

  protected removeDiscipline(): void {
    const index = this.selectedIndex();
    this.form.removeDiscipline(index);
    this.selectedIndex.set(Math.max(0, index - 1));
  }

  protected changeMode(): void {
    this.selected()?.controls['mode'].setValue(undefined);
  }

  protected chooseMode(mode: ModeConfig): void {
    const control = this.selected()?.controls['mode'];
    control?.setValue(mode.name);
    control?.markAsDirty();
  }
}

/** "[SN] Name", or whichever of the two there is. */
export function menuName({ name, shortName }: { name?: string; shortName?: string }): string {
  if (shortName && name) return `[${shortName}] ${name}`;
  if (shortName) return `[${shortName}]`;
  return name ?? '';
}

