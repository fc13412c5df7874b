import { DOCUMENT } from '@angular/common';
import { ChangeDetectionStrategy, Component, DestroyRef, inject, signal } from '@angular/core';

/**
 * Shows its content only while Alt (or the key d) is held. Any key release hides it again, and so does the window
 * losing focus: after switching windows with Alt+Tab no release arrives.
 */
@Component({
  selector: 'qor-hidden-dev-container',
  template: '@if (revealed()) {<ng-content />}',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class HiddenDevContainerComponent {
  protected readonly revealed = signal(false);

  constructor() {
    const document = inject(DOCUMENT);
    const window = document.defaultView;
    const press = (event: KeyboardEvent) => {
      if (event.altKey || event.key === 'd') this.revealed.set(true);
    };
    const hide = () => this.revealed.set(false);
    document.addEventListener('keydown', press);
    document.addEventListener('keyup', hide);
    window?.addEventListener('blur', hide);
    inject(DestroyRef).onDestroy(() => {
      document.removeEventListener('keydown', press);
      document.removeEventListener('keyup', hide);
      window?.removeEventListener('blur', hide);
    });
  }
}
