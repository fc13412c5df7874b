import { Component, input } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { Match } from '../../engine';
import { EntryNameAlign, EntryNameComponent } from './entry-name-component';
import { EntryNamePlaceholderComponent } from './entry-name-placeholder.component';

@Component({
  selector: 'test-entry-name',
  template: '{{ entryId() }} {{ vertical() }} {{ align() }} {{ entryFeeEnabled() }} {{ disciplineId() }} {{ match()?._id }}',
})
class BoundEntryName {
  readonly entryId = input.required<string>();
  readonly vertical = input(false);
  readonly align = input<EntryNameAlign>('left');
  readonly entryFeeEnabled = input(false);
  readonly disciplineId = input<string>();
  readonly match = input<Match>();
}

describe('qor-entry-name-placeholder', () => {
  it('renders the bound component with its six inputs, again on every change', async () => {
    TestBed.configureTestingModule({ providers: [{ provide: EntryNameComponent, useValue: BoundEntryName }] });
    const fixture = TestBed.createComponent(EntryNamePlaceholderComponent);
    fixture.componentRef.setInput('entryId', 'ann');
    await fixture.whenStable();
    const shown = () => (fixture.nativeElement as HTMLElement).querySelector('test-entry-name')?.textContent?.trim();
    expect(shown()).toBe('ann false left false');

    fixture.componentRef.setInput('vertical', true);
    fixture.componentRef.setInput('align', 'right');
    fixture.componentRef.setInput('entryFeeEnabled', true);
    fixture.componentRef.setInput('disciplineId', 'd1');
    fixture.componentRef.setInput('match', { _id: 'm1' } as Match);
    await fixture.whenStable();
    expect(shown()).toBe('ann true right true d1 m1');
  });
});
