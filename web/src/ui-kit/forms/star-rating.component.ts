import { ChangeDetectionStrategy, Component, computed, effect, input, model, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../buttons/icon.component';
import { BoundControl } from './bound-control';
import { ratingAt, starFill } from './star-rating';

/**
 * Stars to rate with, by pointer or keys; a bound form control holds the rating. While the pointer moves (or the
 * keys move, once focused) the stars show a hover rating; a press, Enter or Space commits it.
 */
@Component({
  selector: 'qor-star-rating',
  imports: [IconComponent, TranslatePipe],
  template: `
    <div
      #strip
      class="stars"
      role="slider"
      [attr.tabindex]="inert() ? -1 : 0"
      aria-valuemin="0"
      [attr.aria-valuemax]="maxStars()"
      [attr.aria-valuenow]="shown()"
      [attr.aria-label]="'COMMON-STAR_RATING-LABEL' | translate: { value: shown(), max: maxStars() }"
      [attr.aria-readonly]="inert()"
      (pointermove)="hoverAt($event, strip)"
      (pointerdown)="commitAt($event, strip)"
      (pointerleave)="hover.set(null)"
      (focus)="startKeys()"
      (blur)="hover.set(null)"
      (keydown)="press($event)"
    >
      @for (fill of fills(); track $index) {
        <qor-icon
          class="star"
          [class.filled]="fill !== 'empty'"
          [class.enlarged]="hover() !== null && $index + 1 <= hover()!"
          [icon]="fill === 'half' ? 'rating_star_half' : 'rating_star'"
        />
      }
    </div>
    @if (showValue()) {
      <span class="value">{{ shown() }}</span>
    }
  `,
  styleUrl: './star-rating.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': '"size-" + size()', '[class.inert]': 'inert()' },
})
export class StarRatingComponent extends BoundControl<number> {
  readonly rating = model<number | null>(0);
  readonly maxStars = input(5);
  readonly showValue = input(true);
  readonly readonly = input(false);
  readonly size = input<'small' | 'large'>('small');
  readonly allowHalfStar = input(true);

  protected readonly hover = signal<number | null>(null);
  protected readonly inert = computed(() => this.readonly() || this.isDisabled());
  protected readonly shown = computed(() => this.hover() ?? this.currentValue() ?? 0);
  protected readonly fills = computed(() =>
    Array.from({ length: this.maxStars() }, (_, index) => starFill(index + 1, this.shown())),
  );
  private readonly step = computed(() => (this.allowHalfStar() ? 0.5 : 1));

  constructor() {
    super();
    effect(() => this.followInput(this.rating()));
  }

  protected hoverAt(event: PointerEvent, strip: HTMLElement): void {
    if (!this.inert()) this.hover.set(this.ratingFor(event, strip));
  }

  protected commitAt(event: PointerEvent, strip: HTMLElement): void {
    if (!this.inert()) this.commit(this.ratingFor(event, strip));
  }

  protected startKeys(): void {
    if (!this.inert()) this.hover.set(this.currentValue() ?? 0);
  }

  protected press(event: KeyboardEvent): void {
    if (this.inert()) return;
    const hover = this.hover() ?? this.currentValue() ?? 0;
    const moves: Record<string, number> = {
      ArrowRight: hover + this.step(),
      ArrowUp: hover + this.step(),
      ArrowLeft: hover - this.step(),
      ArrowDown: hover - this.step(),
      Home: 0,
      End: this.maxStars(),
    };
    if (event.key in moves) {
      event.preventDefault();
      this.hover.set(Math.min(this.maxStars(), Math.max(0, moves[event.key])));
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.commit(hover);
    }
  }

  private ratingFor(event: PointerEvent, strip: HTMLElement): number {
    const box = strip.getBoundingClientRect();
    return ratingAt(event.clientX, box, this.maxStars(), this.allowHalfStar());
  }

  private commit(rating: number): void {
    this.rating.set(rating);
    this.change(rating);
    this.touch();
  }
}
