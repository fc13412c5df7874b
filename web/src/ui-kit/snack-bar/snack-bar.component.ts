import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

export type SnackBarColor = 'primary' | 'secondary';

/** An in-page notice bar at the bottom of the window, placed by the page that shows it. */
@Component({
  selector: 'qor-snack-bar',
  imports: [TranslatePipe],
  templateUrl: './snack-bar.component.html',
  styleUrl: './snack-bar.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': 'color()' },
})
export class SnackBarComponent {
  readonly icon = input<string>();
  readonly headline = input<string>();
  readonly headlineTranslationData = input<Record<string, unknown>>();
  readonly message = input<string>();
  readonly primaryAction = input<string>();
  readonly secondaryAction = input<string>();
  readonly color = input<SnackBarColor>('secondary');

  readonly primaryActionClick = output<void>();
  readonly secondaryActionClick = output<void>();
}
