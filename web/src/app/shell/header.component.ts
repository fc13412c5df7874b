import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';
import { RouterLink, RouterLinkActive } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { HeaderNavItem } from './header-nav-item';

/** The page header: headline with an optional back button, the header slots, the navigation row, then the page. */
@Component({
  selector: 'qor-header',
  imports: [IconComponent, RouterLink, RouterLinkActive, TranslatePipe],
  templateUrl: './header.component.html',
  styleUrl: './header.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class HeaderComponent {
  readonly showHeadline = input(true);
  readonly headline = input('');
  readonly subHeadline = input('');
  readonly navItems = input<readonly HeaderNavItem[]>([]);
  readonly disableTranslation = input(false);
  readonly showBackButton = input(false);

  readonly back = output<void>();

  protected readonly visibleItems = computed(() => this.navItems().filter((item) => !item.hidden));

  protected headlineClicked(): void {
    if (this.showBackButton()) this.back.emit();
  }
}
