import { ChangeDetectionStrategy, Component, computed, inject, output } from '@angular/core';

import type { ModeConfig } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { ModeCardComponent } from './mode-card.component';

/** The sport's offered modes as cards, in the configuration's order; a heart fills an odd last row. */
@Component({
  selector: 'app-mode-selector',
  imports: [IconComponent, ModeCardComponent],
  template: `
    <div class="modes" [class.smaller]="modes.length <= 6">
      @for (mode of modes; track mode.name) {
        <zv-mode-card [mode]="mode" (start)="choose($event)" />
      }
      @if (placeholder()) {
        <div class="placeholder"><qor-icon icon="favorite" /></div>
      }
    </div>
  `,
  styles: `
    .modes {
      display: grid;
      grid-template-columns: repeat(auto-fill, minmax(220px, 1fr));
      gap: 24px;
    }

    .modes.smaller {
      grid-template-columns: repeat(auto-fill, minmax(180px, 1fr));
      max-width: 720px;
    }

    .placeholder {
      display: flex;
      align-items: center;
      justify-content: center;
      min-height: 120px;
      border: 2px dashed var(--foreground-fg-lines-outer);
      border-radius: 8px;
      color: var(--foreground-fg-muted);
      font-size: 32px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ModeSelectorComponent {
  private readonly config = inject(AppConfigService);

  readonly modeSelected = output<ModeConfig>();

  protected readonly modes = this.config.getAvailableModes();
  protected readonly placeholder = computed(() => this.modes.length > 4 && this.modes.length % 2 === 1);

  protected choose(name: string): void {
    const mode = this.config.getModeConfig(name);
    if (mode) this.modeSelected.emit(mode);
  }
}
