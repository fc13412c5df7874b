import { ChangeDetectionStrategy, Component, ElementRef, input, viewChild } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

/** A rounded card: an optional header with its headline and extra content, then a scrolling body. */
@Component({
  selector: 'qor-card',
  imports: [TranslatePipe],
  template: `
    @if (headline(); as headline) {
      <header>
        <h2>{{ headline | translate }}</h2>
        <ng-content select=".qor-card-header-extra" />
      </header>
    }
    <div #body class="body"><ng-content /></div>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      min-height: 0;
      box-sizing: border-box;
      border: 1px solid var(--foreground-fg-lines-outer);
      border-radius: 8px;
      background: var(--background-bg-cards);
      overflow: hidden;
    }

    :host-context(.cdk-dialog-container) {
      border-width: 2px;
    }

    header {
      display: flex;
      align-items: center;
      justify-content: space-between;
      gap: 8px;
      padding: 12px 16px;
    }

    h2 {
      margin: 0;
    }

    .body {
      flex: 1;
      min-height: 0;
      overflow: auto;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CardComponent {
  readonly headline = input<string>();

  private readonly body = viewChild.required<ElementRef<HTMLElement>>('body');

  scrollToBottom(): void {
    const body = this.body().nativeElement;
    body.scrollTop = body.scrollHeight;
  }
}
