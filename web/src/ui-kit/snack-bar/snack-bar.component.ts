import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ButtonComponent } from '../buttons/button.component';
import { DropdownButtonComponent, DropdownButtonItem } from '../buttons/dropdown-button.component';
import { IconComponent } from '../buttons/icon.component';

export type SnackBarColor = 'primary' | 'secondary';

/** An in-page notice bar at the bottom of the window, placed by the page that shows it. */
@Component({
  selector: 'qor-snack-bar',
  imports: [ButtonComponent, DropdownButtonComponent, IconComponent, TranslatePipe],
  templateUrl: './snack-bar.component.html',
  styleUrl: './snack-bar.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': 'color()' },
})
export class SnackBarComponent<T = unknown> {
  /** A `qor-icon` name. */
  readonly icon = input<string>();
  readonly headline = input<string>();
  readonly headlineTranslationData = input<Record<string, unknown>>();
  readonly message = input<string>();
  /** The label key of one primary button. */
  readonly primaryAction = input<string>();
  /** The choices of a primary dropdown button, shown instead of the single one. */
  readonly primaryActions = input<readonly DropdownButtonItem<T>[]>();
  readonly secondaryAction = input<string>();
  readonly color = input<SnackBarColor>('secondary');

  /** The chosen item's value from the dropdown; nothing from the single button. */
  readonly primaryActionClick = output<T | undefined>();
  readonly secondaryActionClick = output<void>();
}
