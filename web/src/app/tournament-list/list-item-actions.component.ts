import { CdkConnectedOverlay, CdkOverlayOrigin, ConnectedPosition } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, input, output, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { EXPORT_FORMAT_LABELS, EXPORT_FORMATS, ExportFormat } from './export-files';

// Above the delete button, right edges aligned, moved 6 px left and 25 px down.
const CONFIRM_POSITIONS: ConnectedPosition[] = [
  { originX: 'end', originY: 'top', overlayX: 'end', overlayY: 'bottom', offsetX: -6, offsetY: 25 },
];
const EXPORT_POSITIONS: ConnectedPosition[] = [
  { originX: 'end', originY: 'bottom', overlayX: 'end', overlayY: 'top' },
  { originX: 'end', originY: 'top', overlayX: 'end', overlayY: 'bottom' },
];

type Panel = 'confirm' | 'export' | null;

/** A row's actions: whether it is public, deleting after a confirmation, and the export formats. */
@Component({
  selector: 'app-list-item-actions',
  imports: [CdkConnectedOverlay, CdkOverlayOrigin, IconButtonComponent, IconComponent, TranslatePipe],
  template: `
    <qor-icon class="visibility" [class.muted]="!isPublic()" [icon]="isPublic() ? 'public' : 'public_off'" />
    <qor-icon-button
      class="delete"
      icon="delete"
      size="medium"
      cdkOverlayOrigin
      #deleteOrigin="cdkOverlayOrigin"
      (click)="toggle('confirm')"
    />
    <qor-icon-button
      class="export"
      icon="download"
      size="medium"
      cdkOverlayOrigin
      #exportOrigin="cdkOverlayOrigin"
      (click)="toggle('export')"
    />

    <ng-template
      cdkConnectedOverlay
      [cdkConnectedOverlayOrigin]="deleteOrigin"
      [cdkConnectedOverlayOpen]="panel() === 'confirm'"
      [cdkConnectedOverlayPositions]="confirmPositions"
      cdkConnectedOverlayPanelClass="qor"
      (overlayOutsideClick)="closeFrom($event, deleteOrigin)"
      (detach)="panel.set(null)"
    >
      <div class="micro-modal confirm-panel">
        <h3>{{ 'TOURNAMENT_LIST-HEADLINE-CONFIRM_REMOVE' | translate: { name: tournamentName() } }}</h3>
        <qor-icon-button class="confirm-delete" icon="delete" size="small" (click)="confirmDelete()" />
        <qor-icon-button class="cancel" icon="close" size="small" (click)="panel.set(null)" />
      </div>
    </ng-template>

    <ng-template
      cdkConnectedOverlay
      [cdkConnectedOverlayOrigin]="exportOrigin"
      [cdkConnectedOverlayOpen]="panel() === 'export'"
      [cdkConnectedOverlayPositions]="exportPositions"
      cdkConnectedOverlayPanelClass="qor"
      (overlayOutsideClick)="closeFrom($event, exportOrigin)"
      (detach)="panel.set(null)"
    >
      <div class="micro-modal export-panel">
        <div class="export-head">
          <h3>{{ 'TOURNAMENT_LIST-HEADLINE-EXPORT_MODAL' | translate: { tournamentName: tournamentName() } }}</h3>
          <qor-icon-button class="close" icon="close" size="small" (click)="panel.set(null)" />
        </div>
        @for (format of formats; track format) {
          <button type="button" class="export-format" [attr.data-format]="format" (click)="choose(format)">
            <qor-icon icon="system_update_alt" />
            <span>{{ labels[format] | translate }}</span>
          </button>
        }
      </div>
    </ng-template>
  `,
  styles: `
    :host {
      display: inline-flex;
      align-items: center;
      gap: 4px;
    }

    .visibility {
      margin-right: 8px;
    }

    .muted {
      color: var(--foreground-fg-muted);
    }

    .micro-modal {
      display: flex;
      flex-direction: column;
      gap: 4px;
      padding: 12px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      color: var(--foreground-fg-default);
      box-shadow: var(--shadow-overlay);
    }

    .confirm-panel {
      flex-direction: row;
      align-items: center;
      gap: 8px;
    }

    h3 {
      margin: 0;
      font-size: 14px;
    }

    .export-head {
      display: flex;
      align-items: center;
      justify-content: space-between;
      gap: 16px;
    }

    .export-format {
      display: flex;
      align-items: center;
      gap: 8px;
      padding: 8px;
      border: none;
      border-radius: 4px;
      background: none;
      color: inherit;
      font: inherit;
      text-align: left;
      cursor: pointer;
    }

    .export-format:is(:hover, :focus-visible) {
      background: var(--background-bg-hover, rgba(0, 0, 0, 0.06));
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ListItemActionsComponent {
  readonly tournamentName = input.required<string>();
  readonly tournamentState = input.required<string>();
  readonly isPublic = input.required<boolean>();

  readonly deleteTournament = output<void>();
  readonly exportTournament = output<ExportFormat>();

  protected readonly panel = signal<Panel>(null);
  protected readonly formats = EXPORT_FORMATS;
  protected readonly labels = EXPORT_FORMAT_LABELS;
  protected readonly confirmPositions = CONFIRM_POSITIONS;
  protected readonly exportPositions = EXPORT_POSITIONS;

  protected toggle(panel: Exclude<Panel, null>): void {
    this.panel.update((open) => (open === panel ? null : panel));
  }

  // A click on the panel's own button toggles it; closing it here as well would open it again at once.
  protected closeFrom(event: MouseEvent, origin: CdkOverlayOrigin): void {
    const button = origin.elementRef.nativeElement as HTMLElement;
    if (!button.contains(event.target as Node)) this.panel.set(null);
  }

  protected confirmDelete(): void {
    this.panel.set(null);
    this.deleteTournament.emit();
  }

  protected choose(format: ExportFormat): void {
    this.panel.set(null);
    this.exportTournament.emit(format);
  }
}
