import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { Router, RouterOutlet } from '@angular/router';

import { SidebarItemComponent } from '../app/shell/sidebar-item.component';
import { SidebarComponent } from '../app/shell/sidebar.component';
import { DebugDialogComponent } from './debug-dialog.component';

/** The frame of the player-database pages: the application sidebar and the page beside it. */
@Component({
  selector: 'app-player-db',
  imports: [RouterOutlet, SidebarComponent, SidebarItemComponent],
  template: `
    <app-sidebar>
      <app-sidebar-item class="sidebar-item" icon="trophy" [active]="false" (click)="navigate('/list')" />
      <app-sidebar-item class="sidebar-item" icon="badge" [active]="true" />
      <app-sidebar-item class="sidebar-bottom-item" icon="tune" [active]="false" (click)="navigate('/account')" />
      <router-outlet />
    </app-sidebar>
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '(document:keydown)': 'keyPressed($event)' },
})
export class PlayerDbComponent {
  private readonly router = inject(Router);
  private readonly dialog = inject(Dialog);

  protected navigate(path: string): void {
    void this.router.navigateByUrl(path);
  }

  // By the key's place, not its character: Alt changes the character on some layouts.
  protected keyPressed(event: KeyboardEvent): void {
    if (!event.altKey || !event.shiftKey || event.code !== 'KeyD') return;
    event.preventDefault();
    if (this.dialog.openDialogs.some((open) => open.componentInstance instanceof DebugDialogComponent)) return;
    this.dialog.open(DebugDialogComponent);
  }
}
