import { Directive, input } from '@angular/core';

/** For link-like buttons and menu entries: the class `hover` while `hoverEffect` is set. */
@Directive({
  selector: '[qorLinkButton]',
  host: { '[class.hover]': 'hoverEffect()' },
})
export class LinkButtonDirective {
  readonly hoverEffect = input(false);
}
