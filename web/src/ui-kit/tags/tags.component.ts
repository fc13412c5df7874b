import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, input, model, output, signal } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { switchMap } from 'rxjs';

import { IconComponent } from '../buttons/icon.component';
import type { QorTag, TagSource } from './tag-source';
import { tagSuggestions } from './tag-suggestions';

/** How long after Enter or comma the typed text becomes a tag: a suggestion chosen by that key goes first. */
export const TAG_COMMIT_DELAY_MS = 100;

/** The tag editor: the chosen tags as chips, an input to add one, and the known tags as suggestions. */
@Component({
  selector: 'qor-tags',
  imports: [IconComponent, TranslatePipe],
  template: `
    <div class="chips">
      @for (tag of selectedTags(); track tag._id) {
        <span class="chip" [class]="'bg-modi-' + tag.color">
          <span class="name">{{ tag.name }}</span>
          <button
            type="button"
            class="remove"
            [attr.aria-label]="'COMMON-TAGS-REMOVE' | translate: { name: tag.name }"
            (click)="remove(tag)"
          >
            <qor-icon icon="close" />
          </button>
        </span>
      }
      <input
        #entry
        type="text"
        class="entry"
        autocomplete="off"
        [placeholder]="'COMMON-TAGS-ADD' | translate"
        [value]="textInput()"
        (input)="textInput.set(entry.value)"
        (keydown)="key($event)"
        (focus)="focused.set(true)"
        (blur)="focused.set(false)"
      />
    </div>
    @if (focused() && suggestions().length > 0) {
      <ul class="suggestions" role="listbox">
        @for (tag of suggestions(); track tag._id) {
          <li
            role="option"
            class="suggestion"
            [class.active]="$index === active()"
            [attr.aria-selected]="$index === active()"
            (mousedown)="$event.preventDefault(); choose(tag)"
          >
            <span class="swatch" [class]="'bg-modi-' + tag.color"></span>{{ tag.name }}
          </li>
        }
      </ul>
    }
  `,
  styles: `
    :host {
      position: relative;
      display: block;
    }

    .chips {
      display: flex;
      flex-wrap: wrap;
      align-items: center;
      gap: 6px;
    }

    .chip {
      display: inline-flex;
      align-items: center;
      gap: 2px;
      padding: 2px 4px 2px 8px;
      border-radius: 4px;
      color: #fff;
      font-size: 12px;
    }

    .remove {
      display: inline-flex;
      padding: 0;
      border: none;
      background: none;
      color: inherit;
      font-size: 14px;
      cursor: pointer;
    }

    .entry {
      flex: 1 1 80px;
      min-width: 80px;
      border: none;
      outline: none;
      background: none;
      color: var(--foreground-fg-default);
      font: inherit;
    }

    .suggestions {
      position: absolute;
      z-index: 10;
      left: 0;
      right: 0;
      max-height: 200px;
      margin: 4px 0 0;
      padding: 4px 0;
      overflow-y: auto;
      list-style: none;
      border-radius: 6px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
    }

    .suggestion {
      display: flex;
      align-items: center;
      gap: 8px;
      padding: 6px 12px;
      cursor: pointer;
    }

    .suggestion.active,
    .suggestion:hover {
      background: var(--background-bg-hover, rgba(0, 0, 0, 0.06));
    }

    .swatch {
      width: 10px;
      height: 10px;
      border-radius: 50%;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TagsComponent<T extends QorTag = QorTag> {
  readonly tagManager = input.required<TagSource<T>>();
  readonly selectedTags = model<T[]>([]);
  readonly textInput = model('');
  readonly tagsChanged = output<T[]>();

  protected readonly focused = signal(false);
  protected readonly active = signal(0);
  private readonly allTags = toSignal(toObservable(this.tagManager).pipe(switchMap((manager) => manager.allTags)), {
    initialValue: [] as T[],
  });
  protected readonly suggestions = computed(() => tagSuggestions(this.allTags(), this.selectedTags(), this.textInput()));
  private readonly timers = new Set<ReturnType<typeof setTimeout>>();

  constructor() {
    inject(DestroyRef).onDestroy(() => this.timers.forEach(clearTimeout));
  }

  protected key(event: KeyboardEvent): void {
    const count = this.suggestions().length;
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      if (count > 0) this.active.update((at) => (at + (event.key === 'ArrowDown' ? 1 : count - 1)) % count);
      return;
    }
    if (event.key !== 'Enter' && event.key !== ',') {
      this.active.set(0);
      return;
    }
    event.preventDefault();
    const suggestion = this.suggestions()[Math.min(this.active(), count - 1)];
    if (event.key === 'Enter' && this.textInput().trim() !== '' && suggestion) this.choose(suggestion);
    this.later(() => this.addTyped());
  }

  protected choose(tag: T): void {
    const chosen = this.tagManager().addTag(tag._id);
    this.append(chosen);
  }

  protected remove(tag: T): void {
    this.selectedTags.update((tags) => tags.filter((each) => each._id !== tag._id));
    this.tagManager().removeTag(tag._id);
    this.tagsChanged.emit(this.selectedTags());
  }

  private addTyped(): void {
    const text = this.textInput().trim();
    if (text === '') return;
    // A name typed in another case is the known tag: it is chosen, not made a second time.
    const known = this.suggestions().find((tag) => tag.name.toLowerCase() === text.toLowerCase());
    if (known) return this.choose(known);
    if (this.selectedTags().some((tag) => tag.name.toLowerCase() === text.toLowerCase())) {
      this.textInput.set('');
      return;
    }
    this.append(this.tagManager().newTag(text));
  }

  private append(tag: T): void {
    this.selectedTags.update((tags) => [...tags, tag]);
    this.tagsChanged.emit(this.selectedTags());
    this.textInput.set('');
    this.active.set(0);
  }

  private later(work: () => void): void {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      work();
    }, TAG_COMMIT_DELAY_MS);
    this.timers.add(timer);
  }
}
