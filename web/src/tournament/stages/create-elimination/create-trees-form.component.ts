import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import { FormRowComponent } from '../../../ui-kit/forms/form-row.component';
import { NumberSelectComponent } from '../../../ui-kit/forms/number-select.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import type { EliminationTreesForm } from './elimination-trees-form';
import { TreeConfigFormComponent } from './tree-config-form.component';

/** The trees of one discipline: how many, then each tree's settings. */
@Component({
  selector: 'app-create-trees-form',
  imports: [FormRowComponent, NumberSelectComponent, ReactiveFormsModule, TranslatePipe, TreeConfigFormComponent],
  template: `
    <h3 class="heading">
      @if (sharedPreliminary()) {
        [{{ form().discipline.shortName }}] {{ form().discipline.name }}
      } @else {
        {{ 'TOURNAMENT_SETUP-HEADER-ELIMINATION_SETTINGS' | translate }}
      }
    </h3>
    <qor-form-row class="num-trees" label="TOURNAMENT_SETUP-FORM_HEADLINE-NUM_ELIMINATIONS">
      <qor-number-select
        class="number-of-trees"
        [formControl]="form().main.controls.numberOfTrees"
        optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-NUM_TREES"
        [min]="1"
        [max]="maxTrees()"
      />
    </qor-form-row>
    @for (tree of form().trees.controls; track tree) {
      <app-tree-config-form class="tree" [form]="tree" [numEntries]="form().numEntries" [singlePlayer]="singlePlayer()" />
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 16px;
    }
    .tree {
      padding-top: 16px;
      border-top: 1px solid var(--foreground-fg-lines);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CreateTreesFormComponent {
  readonly form = input.required<EliminationTreesForm>();
  readonly singlePlayer = input.required<boolean>();
  readonly sharedPreliminary = input.required<boolean>();

  private readonly reader = inject(TournamentProvider).reader;

  protected readonly maxTrees = computed(() => this.reader.maxNumEliminationTrees(this.form().discipline._id, 20));
}
