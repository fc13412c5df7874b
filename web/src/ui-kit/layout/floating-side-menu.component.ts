import { AsyncPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, input, model, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';
import { Observable } from 'rxjs';

import { ButtonComponent } from '../buttons/button.component';

export interface FloatingSideMenuItem {
  readonly id: string;
  readonly name: Observable<string>;
}

export interface FloatingSideMenuSection {
  /** A translation key. */
  readonly name: string;
  readonly items: readonly FloatingSideMenuItem[];
}

/** A floating card listing sections of items to pick one, with a button for a new item at the bottom. */
@Component({
  selector: 'qor-floating-side-menu',
  imports: [AsyncPipe, ButtonComponent, TranslatePipe],
  template: `
    @for (section of sections(); track section.name) {
      <h3>{{ section.name | translate }}</h3>
      @for (item of section.items; track item.id) {
        <button
          type="button"
          class="item"
          [class.selected]="item.id === selectedItemId()"
          [attr.aria-current]="item.id === selectedItemId() || null"
          (click)="select(item.id)"
        >
          {{ item.name | async }}
        </button>
      }
    }
    <qor-button
      class="block"
      appearance="tertiary"
      size="medium"
      [label]="newButtonLabel() ?? ''"
      [icon]="newButtonIcon()"
      (click)="newClicked.emit()"
    />
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      width: 237px;
      box-sizing: border-box;
      padding: 8px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-card);
    }

    h3 {
      margin: 12px 8px 4px;
      font-size: 12px;
      text-transform: uppercase;
      color: var(--foreground-fg-muted);
    }

    .item {
      padding: 8px;
      border: none;
      border-radius: 4px;
      background: none;
      color: inherit;
      font: inherit;
      font-size: 14px;
      text-align: start;
      cursor: pointer;
    }

    .item:hover {
      background: var(--background-bg-hover);
    }

    .item.selected {
      background: var(--accent-secondary-light);
      color: var(--accent-secondary);
    }

    qor-button {
      margin-top: 8px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class FloatingSideMenuComponent {
  readonly sections = input.required<readonly FloatingSideMenuSection[]>();
  readonly selectedItemId = model<string>();
  readonly newButtonLabel = input<string>();
  readonly newButtonIcon = input.required<string>();

  readonly itemSelected = output<string>();
  readonly newClicked = output<void>();

  protected select(id: string): void {
    this.selectedItemId.set(id);
    this.itemSelected.emit(id);
  }
}
