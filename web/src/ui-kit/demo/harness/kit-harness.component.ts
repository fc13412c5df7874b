import { ChangeDetectionStrategy, Component, EnvironmentInjector, inject, signal } from '@angular/core';
import { FormControl, ReactiveFormsModule, Validators } from '@angular/forms';

import { BucketBadgeComponent } from '../../badges/bucket-badge.component';
import { ColorCircleDirective } from '../../badges/color-circle.directive';
import { CounterBadgeComponent } from '../../badges/counter-badge.component';
import { StateTagComponent } from '../../badges/state-tag.component';
import { BUILT_IN_ICON_NAMES } from '../../buttons/built-in-icons';
import { ButtonComponent } from '../../buttons/button.component';
import { DropdownButtonComponent } from '../../buttons/dropdown-button.component';
import { IconButtonComponent } from '../../buttons/icon-button.component';
import { IconComponent } from '../../buttons/icon.component';
import { NumberDropdownButtonComponent } from '../../buttons/number-dropdown-button.component';
import { ContextMenuService } from '../../context-menu/context-menu.service';
import { HorizontalScrollDirective } from '../../directives/horizontal-scroll.directive';
import { CheckboxComponent } from '../../forms/checkbox.component';
import { DatepickerComponent } from '../../forms/datepicker.component';
import { SelectComponent } from '../../forms/select.component';
import { SlimeyPointsSelectorComponent } from '../../forms/slimey-points-selector.component';
import { SlimeySelectorComponent } from '../../forms/slimey-selector.component';
import { StarRatingComponent } from '../../forms/star-rating.component';
import { TextFieldComponent } from '../../forms/text-field.component';
import { MarkdownComponent } from '../../content/markdown.component';
import { ProgressBarComponent } from '../../content/progress-bar.component';
import { AccordionComponent } from '../../layout/accordion.component';
import { CardComponent } from '../../layout/card.component';
import { InfoBoxComponent } from '../../layout/info-box.component';
import { MatchResultComponent } from '../../match/match-result.component';
import { TabComponent, TabsComponent } from '../../tabs/tabs.component';
import { WindowTabComponent, WindowTabsComponent } from '../../tabs/window-tabs.component';
import { benchEntryNames, EntryNamesTiming } from './entry-names-bench';
import { KitHarnessDialogsComponent } from './kit-harness-dialogs.component';
import { KitHarnessMenuComponent } from './kit-harness-menu.component';

/** What the kit page offers a browser test beyond its elements. */
export interface KitHarness {
  openMenuAt(x: number, y: number): void;
  benchEntryNames(count: number, runs: number): Promise<EntryNamesTiming[]>;
}

declare global {
  interface Window {
    kitHarness?: KitHarness;
  }
}

/**
 * The kit's test page of the harness build: the widgets whose behaviour needs a real browser (pointer positions,
 * wheel events, sizes, overlays), and the others for a look at them. Never part of the product.
 */
@Component({
  selector: 'qor-kit-harness',
  imports: [
    AccordionComponent,
    BucketBadgeComponent,
    ButtonComponent,
    CardComponent,
    CheckboxComponent,
    ColorCircleDirective,
    CounterBadgeComponent,
    DatepickerComponent,
    DropdownButtonComponent,
    HorizontalScrollDirective,
    IconButtonComponent,
    IconComponent,
    InfoBoxComponent,
    KitHarnessDialogsComponent,
    MarkdownComponent,
    MatchResultComponent,
    NumberDropdownButtonComponent,
    ProgressBarComponent,
    ReactiveFormsModule,
    SelectComponent,
    SlimeyPointsSelectorComponent,
    SlimeySelectorComponent,
    StarRatingComponent,
    StateTagComponent,
    TabComponent,
    TabsComponent,
    TextFieldComponent,
    WindowTabComponent,
    WindowTabsComponent,
  ],
  templateUrl: './kit-harness.component.html',
  styleUrl: './kit-harness.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class KitHarnessComponent {
  protected readonly iconNames = BUILT_IN_ICON_NAMES;
  protected readonly rating = signal<number | null>(0);
  protected readonly points = signal<number | null>(15);
  protected readonly name = new FormControl('', [Validators.required]);
  protected readonly mode = new FormControl('swiss');
  protected readonly day = new FormControl<Date | null>(new Date(2024, 2, 5));
  protected readonly paid = new FormControl(true);
  protected readonly modes = [
    { value: 'swiss', label: 'Swiss System', description: 'Paired by points' },
    { value: 'rounds', label: 'Rounds' },
  ];
  protected readonly filters = [
    { label: 'All', value: 'all' },
    { label: 'Open', value: 'open' },
    { label: 'Played', value: 'played' },
  ];

  constructor() {
    const menus = inject(ContextMenuService);
    const injector = inject(EnvironmentInjector);
    window.kitHarness = {
      openMenuAt: (x, y) => menus.open({ position: { x, y }, component: KitHarnessMenuComponent, data: null }),
      benchEntryNames: (count, runs) => benchEntryNames(injector, count, runs),
    };
  }
}
