import { ChangeDetectionStrategy, Component, signal } from '@angular/core';

import { DialogContentComponent } from '../../dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../dialogs/dialog-header.component';
import { DialogComponent } from '../../dialogs/dialog.component';

/** A dialog of fixed height whose content grows and shrinks by the page's buttons. */
@Component({
  selector: 'qor-kit-harness-dialogs',
  imports: [DialogComponent, DialogContentComponent, DialogHeaderComponent],
  template: `
    <button type="button" id="dialog-grow" (click)="lines.set(lines() + 10)">More lines</button>
    <button type="button" id="dialog-shrink" (click)="lines.set(1)">One line</button>
    <qor-dialog class="fixed-height">
      <qor-dialog-header title="Growing content" [closeButtonVisible]="false" />
      <qor-dialog-content>
        @for (line of numbers(); track line) {
          <p>Line {{ line }}</p>
        }
      </qor-dialog-content>
    </qor-dialog>
  `,
  styles: `
    .fixed-height {
      height: 240px;
      width: 320px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class KitHarnessDialogsComponent {
  protected readonly lines = signal(1);
  protected numbers(): number[] {
    return Array.from({ length: this.lines() }, (_, index) => index + 1);
  }
}
