import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { clampSecondPane } from './split-pane-size';
import { SplitPaneComponent } from './split-pane.component';

describe('clampSecondPane', () => {
  const limits = { total: 1000, gutter: 16, firstMin: 300, secondMin: 285, secondMax: 700 };
  it.each([
    ['inside the limits', 440, 440],
    ['below the minimum', 100, 285],
    ['above the maximum', 900, 684],
    ['leaving the first pane its minimum', 690, 684],
    ['a fraction', 440.6, 441],
  ])('%s', (_case, requested, expected) => {
    expect(clampSecondPane(requested, limits)).toBe(expected);
  });

  it('keeps the second minimum when the window is too narrow for both', () => {
    expect(clampSecondPane(440, { ...limits, total: 500 })).toBe(285);
  });

  it('allows the maximum where there is room', () => {
    expect(clampSecondPane(900, { ...limits, total: 2000 })).toBe(700);
  });
});

@Component({
  imports: [SplitPaneComponent],
  template: `
    <qor-split-pane style="width: 1000px" [secondSize]="width" [firstMin]="300" [secondMin]="285" [secondMax]="700" (dragEnd)="ends.push($event)">
      <div qorSplitFirst class="left">left</div>
      <div qorSplitSecond class="right">right</div>
    </qor-split-pane>
  `,
})
class HostComponent {
  width = 440;
  readonly ends: number[] = [];
}

describe('qor-split-pane', () => {
  function pointer(target: Element, type: string, clientX: number): void {
    target.dispatchEvent(new MouseEvent(type, { clientX, button: 0, bubbles: true }));
  }

  it('shows both panes, the second at its width, and reports the width when a drag ends', () => {
    const fixture = TestBed.createComponent(HostComponent);
    fixture.detectChanges();
    const element: HTMLElement = fixture.nativeElement;
    const pane = element.querySelector('qor-split-pane') as HTMLElement;
    vi.spyOn(pane, 'getBoundingClientRect').mockReturnValue({ width: 1000 } as DOMRect);
    const second = element.querySelector('.second') as HTMLElement;
    expect(element.querySelector('.first .left')?.textContent).toBe('left');
    expect(second.querySelector('.right')?.textContent).toBe('right');
    expect(second.style.width).toBe('440px');
    const gutter = element.querySelector('.gutter') as HTMLElement;
    expect(gutter.style.flexBasis).toBe('16px');

    pointer(gutter, 'pointerdown', 500);
    pointer(gutter, 'pointermove', 450);
    fixture.detectChanges();
    expect(second.style.width).toBe('490px');
    expect(fixture.componentInstance.ends).toEqual([]);
    pointer(gutter, 'pointerup', 100);
    fixture.detectChanges();
    // Dragged far left: the first pane keeps its 300 px.
    expect(fixture.componentInstance.ends).toEqual([684]);
  });
});
