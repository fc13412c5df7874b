import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, input, signal } from '@angular/core';

import { FieldFrameComponent } from './field-frame.component';
import { panelPositions } from './field-state';
import { TextLikeControl } from './text-like-control';

/** A suggestion of `qor-autocomplete`; its label is a plain text. */
export interface AutocompleteOption {
  readonly value: string | number;
  readonly label: string;
}

/**
 * A text input with suggestions: while typing (and on focus) the options whose label contains the typed text,
 * the first one active. The form control holds the typed text, or the chosen option's value as text; the input
 * shows the label of the option whose value the control holds.
 */
@Component({
  selector: 'qor-autocomplete',
  imports: [CdkConnectedOverlay, CdkOverlayOrigin, FieldFrameComponent],
  template: `
    <qor-field-frame cdkOverlayOrigin #origin="cdkOverlayOrigin" [class]="cssClass()" [field]="field">
      <input
        #entry
        role="combobox"
        aria-autocomplete="list"
        autocomplete="off"
        [id]="field.id"
        [value]="shownText()"
        [placeholder]="placeholder()"
        [disabled]="isDisabled()"
        [attr.aria-expanded]="panelOpen()"
        [attr.aria-controls]="field.id + '-suggestions'"
        [attr.aria-activedescendant]="panelOpen() ? field.id + '-suggestion-' + activeIndex() : null"
        (input)="type(entry.value)"
        (focus)="onFocus($event); suggest(entry.value)"
        (blur)="onBlur($event); suggesting.set(false)"
        (keydown)="navigate($event)"
      />
    </qor-field-frame>
    <ng-template
      cdkConnectedOverlay
      [cdkConnectedOverlayOrigin]="origin"
      [cdkConnectedOverlayOpen]="panelOpen()"
      [cdkConnectedOverlayPositions]="positions"
      [cdkConnectedOverlayMinWidth]="origin.elementRef.nativeElement.getBoundingClientRect().width"
      [cdkConnectedOverlayPanelClass]="'qor'"
    >
      <ul class="qor-menu suggestions" role="listbox" [id]="field.id + '-suggestions'">
        @for (option of suggestions(); track $index) {
          <li
            class="qor-menu-entry"
            role="option"
            [id]="field.id + '-suggestion-' + $index"
            [class.cdk-option-active]="$index === activeIndex()"
            [attr.aria-selected]="$index === activeIndex()"
            (mousedown)="$event.preventDefault()"
            (click)="choose(option)"
          >
            {{ option.label || option.value }}
          </li>
        }
      </ul>
    </ng-template>
  `,
  styleUrl: './text-input.css',
  styles: '.suggestions { flex: 1; max-height: 280px; margin: 0; list-style: none; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AutocompleteComponent extends TextLikeControl<string | number> {
  readonly cssClass = input('', { alias: 'class' });
  readonly options = input<readonly AutocompleteOption[]>([]);

  protected readonly positions = panelPositions('start');
  protected readonly suggesting = signal(false);
  private readonly typed = signal('');
  protected readonly activeIndex = signal(0);

  protected readonly shownText = computed(() => {
    const value = this.currentValue();
    // The control holds a chosen value as text, so a number value matches its text.
    const option = this.options().find((candidate) => String(candidate.value) === String(value));
    return option ? option.label || String(option.value) : String(value ?? '');
  });
  protected readonly suggestions = computed(() => {
    const typed = this.typed().toLowerCase();
    return this.options().filter((option) => option.label.toLowerCase().includes(typed));
  });
  protected readonly panelOpen = computed(() => this.suggesting() && this.suggestions().length > 0);

  protected type(text: string): void {
    this.change(text);
    this.suggest(text);
  }

  protected suggest(text: string): void {
    this.typed.set(text);
    this.activeIndex.set(0);
    this.suggesting.set(true);
  }

  protected navigate(event: KeyboardEvent): void {
    const count = this.suggestions().length;
    if (!this.panelOpen()) {
      if (event.key === 'ArrowDown' && count > 0) this.suggesting.set(true);
      return;
    }
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : -1;
      this.activeIndex.set((this.activeIndex() + step + count) % count);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      this.choose(this.suggestions()[this.activeIndex()]);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      this.suggesting.set(false);
    }
  }

  protected choose(option: AutocompleteOption): void {
    this.change(String(option.value));
    this.suggesting.set(false);
  }
}
