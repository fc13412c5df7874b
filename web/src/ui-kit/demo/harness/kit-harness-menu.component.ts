import { ChangeDetectionStrategy, Component } from '@angular/core';

/** A small menu for the context menu of the kit page. */
@Component({
  selector: 'qor-kit-harness-menu',
  template: `
    <div class="qor-menu qor-context-menu">
      <button type="button">Edit</button>
      <button type="button">Mark</button>
      <button type="button">Remove</button>
    </div>
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class KitHarnessMenuComponent {}
