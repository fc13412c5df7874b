import { ChangeDetectionStrategy, Component, input, linkedSignal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

/** A picture that fills its box, hidden until it has loaded; three dots wait in its place meanwhile. */
@Component({
  selector: 'qor-image',
  imports: [TranslatePipe],
  template: `
    <img [src]="src()" [alt]="alt()" [class.loaded]="loaded()" (load)="loaded.set(true)" />
    @if (!loaded()) {
      <div class="loading" role="status">
        <span class="dot"></span><span class="dot"></span><span class="dot"></span>
        <span class="visually-hidden">{{ 'COMMON-LOADING' | translate }}</span>
      </div>
    }
  `,
  styles: `
    :host {
      position: relative;
      display: block;
      overflow: hidden;
    }

    img {
      display: block;
      width: 100%;
      height: 100%;
      object-fit: cover;
      visibility: hidden;
    }

    img.loaded {
      visibility: visible;
    }

    .loading {
      position: absolute;
      inset: 0;
      display: flex;
      align-items: center;
      justify-content: center;
      gap: 6px;
    }

    .dot {
      width: 8px;
      height: 8px;
      border-radius: 50%;
      background: var(--foreground-fg-muted-light);
      animation: qor-image-dot 1.8s infinite ease-in-out;
    }

    .dot:nth-child(2) {
      animation-delay: 0.3s;
    }

    .dot:nth-child(3) {
      animation-delay: 0.6s;
    }

    @keyframes qor-image-dot {
      0%,
      60%,
      100% {
        transform: scale(0.6);
        opacity: 0.4;
      }
      30% {
        transform: scale(1);
        opacity: 1;
      }
    }

    .visually-hidden {
      position: absolute;
      width: 1px;
      height: 1px;
      overflow: hidden;
      clip-path: inset(50%);
      white-space: nowrap;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImageComponent {
  readonly src = input<string>();
  readonly alt = input('');

  protected readonly loaded = linkedSignal({ source: this.src, computation: () => false });
}
