import { ChangeDetectionStrategy, Component, signal } from '@angular/core';

import { IconComponent } from '../buttons/icon.component';
import { DecisionSelectComponent, DecisionSelectItemComponent } from '../forms/decision-select.component';

/** The kit's demo page, a development aid reachable only by its address: a decision over two sample cards. */
@Component({
  selector: 'zv-qor-components',
  imports: [DecisionSelectComponent, DecisionSelectItemComponent, IconComponent],
  template: `
    <h1><qor-icon icon="widgets" /> qor-components</h1>
    <qor-decision-select [(value)]="chosen">
      <qor-decision-select-item value="first" title="First sample" description="The first of two sample cards" />
      <qor-decision-select-item value="second" title="Second sample" description="The second of two sample cards" />
    </qor-decision-select>
    <p class="chosen">Chosen: {{ chosen() ?? 'nothing yet' }}</p>
  `,
  styles: `
    :host {
      display: block;
      max-width: 640px;
      margin: 32px auto;
      padding: 0 16px;
    }

    h1 {
      display: flex;
      align-items: center;
      gap: 8px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class QorComponentsComponent {
  protected readonly chosen = signal<string | undefined>(undefined);
}
